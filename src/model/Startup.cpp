#include "model/Startup.h"

#include "model/ImagePixels.h"
#include "model/Projection.h"
#include "model/Sampling.h"

namespace {

void createEquation(SceneState& s) {
    s.Eq = TEq();
    s.Eq.AddArg("x");
    s.Eq.AddArg("y");
    s.Eq.SetText(StartEquationText);
}

} // namespace

void StartUp(SceneState& s, int32_t graphWidth, int32_t graphHeight, double pixelRatio) {
    SizeGraphImage(s, graphWidth, graphHeight, pixelRatio);
    s.SavedSelX = true;
    s.SavedSelY = true;
    s.SavedSelZ = true;
    s.Options = DisplayOptions();
    s.RenderGridStale = false;
    s.WireGridStale = false;
    s.NeedRedraw = true;
    s.Perspective = true;
    s.NeedRotate = false;
    s.ShwPrg = ShwPrgAtStart;
    s.OverHandle = false;
    SetAxisSel(s, false, false, false);
    s.Turn = 0;
    s.Tilt = 0;
    s.DrawMode = DrawingMode::Render;
    s.ViewMatrix = IdentityMatrix;
    s.Center = ZeroVector;
    s.Radius = Vector(1, 1, 1);
    s.RestRadius = s.Radius;
    UpdateScale(s);
    s.ViewParts = AllViewParts;
    // Scale mode is the item shown selected although the drawing is that of Render mode.
    s.SideMenu.Selected = ItemIndex(SideItem::Scale);
    s.ViewsMenu.Selected = ItemIndex(PresetView::XZ);
    createEquation(s);
    SampleGrids(s);
    ProjectAll(s);
}
