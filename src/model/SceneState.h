#pragma once

#include "Vecs/Vecs.h"
#include "expr/Extended.h"
#include "expr/TEq.h"
#include "iMenus/TSideMenu.h"
#include "iMenus/TViewsMenu.h"
#include "model/OrdPoint.h"

#include <cstdint>

// One sampled surface point; z is 0 where the evaluation raised a warning.
struct TSample {
    bool Defined = false;
    TVector P;
};

// A projected point: pixel position in the graph image and depth (larger is farther).
struct TScreenPoint {
    int32_t X = 0;
    int32_t Y = 0;
    Extended Depth = 0;
};

struct TProjPoint {
    bool InRange = false;
    TScreenPoint S;
};

enum DrawModeKind : uint8_t { dmNone = 0, dmRender = 1, dmWireframe = 2 };
enum ViewPart : uint8_t { vpBase = 1, vpSurface = 2, vpOrigin = 4, vpScaleBox = 8 };

constexpr int GridSize = 100;      // points per axis the grids are dimensioned for
constexpr int MinGridDensity = 10; // intervals per axis
constexpr int MaxGridDensity = 99;
constexpr int MaxBaseSize = 9;

// Everything the program shares: display options, definition set, view, both sampled grids and
// their projections, the drawing list, the redraw flags and the long-lived objects. One instance
// for the whole run (about 3 MB, so it lives on the heap).
struct SceneState {
    // Grids: [g][i][j], g 0 the render grid and 1 the wireframe grid, i along x, j along y.
    TSample Samples[2][GridSize][GridSize] = {};
    TProjPoint Points[2][GridSize][GridSize] = {};
    TProjPoint DefSetPoints[2][GridSize][GridSize] = {};
    // Division points k = 0..rrBaseSize of the axes from Center and from the origin; [k][axis].
    TScreenPoint AxisTicks[10][3] = {};
    TScreenPoint OriginTicks[10][3] = {};

    // Display options, copied from the Visuals page.
    bool rrColDifVal = false;
    bool wfColDifVal = false;
    bool rrShwNegVal = true;
    bool wfShwNegVal = true;
    bool rrShwPosVal = true;
    bool wfShwPosVal = true;
    bool rrShwDefSet = true;
    bool wfShwDefSet = true;
    bool rrSmthBnds = false;
    bool wfShwRngBox = true;
    bool BasAllVis = true;
    bool ShwPrg = false;
    int32_t rrBaseSize = 5;
    int32_t wfBaseSize = 5;
    int32_t GrdDns[2] = {30, 20};
    // Base size of the current drawing mode; recomputed by the base and origin painters and by
    // the graph's mouse handlers.
    int32_t BaseSize = 0;

    // Definition set and view.
    TVector Center{0, 0, 0};
    TVector Radius{1, 1, 1};
    TVector RestRadius{1, 1, 1};
    TVector HalfSize;
    TVector Scale;
    int32_t Turn = 0;
    int32_t Tilt = 0;
    TMatrix ViewMatrix{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    bool Perspective = true;
    uint8_t DrawMode = dmRender;
    uint8_t ViewParts = vpBase | vpSurface | vpOrigin;

    // Axis selection of scaling, and the selection saved when Scale mode is left.
    bool AxisSelX = false;
    bool AxisSelY = false;
    bool AxisSelZ = false;
    bool SavedSelX = true;
    bool SavedSelY = true;
    bool SavedSelZ = true;

    // Screen handles of the base, written by the painters, hit-tested by the mouse.
    TScreenPoint BaseCenter;
    TScreenPoint BaseEndX;
    TScreenPoint BaseEndY;
    TScreenPoint BaseEndZ;

    // Render-mode drawing list.
    TOrdPoints OrdPoints;
    int32_t OrdLast = -1;
    int32_t OrdCount = 0;

    // Redraw protocol.
    bool NeedRedraw = true;
    bool NeedRotate = false;
    bool RenderGridStale = false;
    bool WireGridStale = false;
    bool OverHandle = false;

    TEq Eq;
    TSideMenu SideMenu;
    TViewsMenu ViewsMenu;

    int32_t LastMouseX = 0;
    int32_t LastMouseY = 0;

    // Size of the graph image in pixels; the window keeps it current.
    int32_t GraphWidth = 568;
    int32_t GraphHeight = 298;
};

void SetViewMode(SceneState& s, uint8_t parts, uint8_t mode, bool perspective);
void SetAxisSel(SceneState& s, bool x, bool y, bool z);
// Scale so that 2*Radius spans half the graph's width along each axis. Radius must not be 0.
void UpdateScale(SceneState& s);
// ViewMatrix := Rx(Tilt) * Rz(Turn), the angles taken in degrees. What the refresh does when
// NeedRotate is raised, before it projects; the flag itself is left to the caller.
void RebuildViewMatrix(SceneState& s);
