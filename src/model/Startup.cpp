/*
 * Builds the opening state of a scene in dependency order: the graph size and the radii come
 * before the scale computed from them, and the equation before the grids that are sampled from it
 * and then projected.
 */
#include "model/Startup.h"

#include "model/ImagePixels.h"
#include "model/PresetViews.h"
#include "model/Projection.h"
#include "model/Sampling.h"

namespace {

void createEquation(SceneState& s) {
    s.Eq = surfaceEquation();
    s.Eq.SetText(StartEquationText);
}

} // namespace

void putStartDefinitionSet(SceneState& s) {
    s.Center = ZeroVector;
    s.Radius = Vector(1, 1, 1);
    s.RestRadius = s.Radius;
}

void startUp(SceneState& s, int32_t graphWidth, int32_t graphHeight, double pixelRatio) {
    sizeGraphImage(s, graphWidth, graphHeight, pixelRatio);
    s.SavedSelX = true;
    s.SavedSelY = true;
    s.SavedSelZ = true;
    s.Options = DisplayOptions();
    s.RenderGridStale = false;
    s.WireGridStale = false;
    s.NeedRedraw = true;
    s.Perspective = true;
    // No rebuild is due, because ViewMatrix is assigned directly below.
    s.NeedRotate = false;
    s.OverHandle = false;
    SetAxisSel(s, false, false, false);
    s.Turn = anglesOf(StartView).Turn;
    s.Tilt = anglesOf(StartView).Tilt;
    s.DrawMode = DrawingMode::Render;
    // The rotation by the start-up angles, both 0.
    s.ViewMatrix = IdentityMatrix;
    putStartDefinitionSet(s);
    // Divides by the radii just set: a GraphWidth of 568 and a radius of 1 give 284 / 2 = 142 on
    // each axis.
    UpdateScale(s);
    s.ViewParts = AllViewParts;
    s.SideMenu.Selected = itemIndex(StartSideItem);
    s.ViewsMenu.Selected = itemIndex(StartView);
    createEquation(s);
    SampleGrids(s);
    ProjectAll(s);
}
