#include "model/Startup.h"

#include "model/ImagePixels.h"
#include "model/PresetViews.h"
#include "model/Projection.h"
#include "model/Sampling.h"

namespace {

void createEquation(SceneState& s) {
    s.Eq = SurfaceEquation();
    s.Eq.SetText(StartEquationText);
}

} // namespace

void PutStartDefinitionSet(SceneState& s) {
    s.Center = ZeroVector;
    s.Radius = Vector(1, 1, 1);
    s.RestRadius = s.Radius;
}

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
    s.OverHandle = false;
    SetAxisSel(s, false, false, false);
    s.Turn = AnglesOf(StartView).Turn;
    s.Tilt = AnglesOf(StartView).Tilt;
    s.DrawMode = DrawingMode::Render;
    // The rotation by the start-up angles, both 0.
    s.ViewMatrix = IdentityMatrix;
    PutStartDefinitionSet(s);
    UpdateScale(s);
    s.ViewParts = AllViewParts;
    s.SideMenu.Selected = ItemIndex(StartSideItem);
    s.ViewsMenu.Selected = ItemIndex(StartView);
    createEquation(s);
    SampleGrids(s);
    ProjectAll(s);
}
