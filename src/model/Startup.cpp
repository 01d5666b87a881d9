#include "model/Startup.h"

#include "model/Projection.h"
#include "model/Sampling.h"

namespace {

// The design states of the Visuals page's controls.
void copyOptionDefaults(SceneState& s) {
    s.BasAllVis = true;
    s.rrColDifVal = false;
    s.wfColDifVal = false;
    s.rrShwNegVal = true;
    s.wfShwNegVal = true;
    s.rrShwPosVal = true;
    s.wfShwPosVal = true;
    s.rrShwDefSet = true;
    s.wfShwDefSet = true;
    s.rrSmthBnds = false;
    s.wfShwRngBox = true;
    s.rrBaseSize = 5;
    s.wfBaseSize = 5;
    s.GrdDns[0] = 30;
    s.GrdDns[1] = 20;
}

void createEquation(SceneState& s) {
    s.Eq = TEq();
    s.Eq.AddArg("x");
    s.Eq.AddArg("y");
    s.Eq.SetText(StartEquationText);
}

} // namespace

void StartUp(SceneState& s) {
    s.SavedSelX = true;
    s.SavedSelY = true;
    s.SavedSelZ = true;
    copyOptionDefaults(s);
    s.RenderGridStale = false;
    s.WireGridStale = false;
    s.NeedRedraw = true;
    s.Perspective = true;
    s.NeedRotate = false;
    s.ShwPrg = false;
    s.OverHandle = false;
    SetAxisSel(s, false, false, false);
    s.Turn = 0;
    s.Tilt = 0;
    s.DrawMode = dmRender;
    s.ViewMatrix = IdentityMatrix;
    s.Center = ZeroVector;
    s.Radius = Vector(1, 1, 1);
    s.RestRadius = s.Radius;
    UpdateScale(s);
    s.ViewParts = vpBase | vpSurface | vpOrigin;
    // Scale mode is the item shown selected although the drawing is that of Render mode.
    s.SideMenu.Selected = smScale;
    s.ViewsMenu.Selected = viXZ;
    createEquation(s);
    SampleGrids(s);
    ProjectAll(s);
}
