// The mouse on the graph: rotating, scaling the selected axes, picking handles, moving the
// center and reading out coordinates. The handlers change the scene and raise its flags; the
// next tick paints.

#include "MainUnit/FormTexts.h"
#include "MainUnit/ImageView.h"
#include "MainUnit/TForm1.h"
#include "model/FormatValue.h"
#include "model/MenuCommands.h"
#include "model/Picking.h"
#include "model/Sampling.h"
#include "model/SceneState.h"
#include "render/BaseOrigin.h"

#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <cstdlib>

namespace {

constexpr uint8_t AllParts = vpBase | vpSurface | vpOrigin;
constexpr int32_t HandleReach = 10;
constexpr Extended ScaleStep = 1.1L;

bool isNear(const TScreenPoint& handle, int x, int y) {
    return IsNear(handle.X, handle.Y, HandleReach, x, y);
}

bool overAnyHandle(const SceneState& s, int x, int y) {
    return isNear(s.BaseEndX, x, y) || isNear(s.BaseEndY, x, y) || isNear(s.BaseEndZ, x, y) ||
           isNear(s.BaseCenter, x, y);
}

Extended& component(TVector& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// A radius that reached 0 or left the number range would break the scale; such a step is
// refused and the radius keeps its value.
void scaleRadius(SceneState& s, int axis, bool zoomIn) {
    Extended& radius = component(s.Radius, axis);
    const Extended next = zoomIn ? radius / ScaleStep : radius * ScaleStep;
    if (next == 0 || !std::isfinite(next))
        return;
    radius = next;
    component(s.Scale, axis) = component(s.HalfSize, axis) / (radius * 2);
}

} // namespace

void TForm1::SetBaseSizeOfMode() {
    Scene().BaseSize = CurrentBaseSize(Scene());
}

void TForm1::iGraphMouseDown(Qt::MouseButtons held, bool shift, int x, int y) {
    SceneState& s = Scene();
    SetBaseSizeOfMode();
    if (s.SideMenu.Selected == smAbout)
        return;
    const bool left = held.testFlag(Qt::LeftButton);
    const bool right = held.testFlag(Qt::RightButton);
    if (right && !left) {
        StartFastDrawing();
        return;
    }
    if (!left)
        return;
    if (s.SideMenu.Selected == smCenter) {
        // Outside the preset views a pixel has no single model point under it.
        if (IsPresetView(s, pvAll))
            MoveCenterToPointer(x, y);
    } else {
        SelectAxesAtPointer(shift, x, y);
    }
}

// While the right button is held the picture is drawn the quick way of the mode.
void TForm1::StartFastDrawing() {
    SceneState& s = Scene();
    switch (s.SideMenu.Selected) {
    case smRender:
        SetViewMode(s, AllParts, dmWireframe, true);
        break;
    case smScale:
        SetViewMode(s, vpBase | vpOrigin | vpScaleBox, dmNone, true);
        break;
    case smCenter:
        SetViewMode(s, vpBase | vpOrigin, dmNone, false);
        break;
    default:
        break;
    }
}

void TForm1::MoveCenterToPointer(int x, int y) {
    SceneState& s = Scene();
    const uint8_t view = CurrentPresetView(s);
    const std::optional<TVector> point = PointUnderPixel(s, x, y);
    if (!point)
        return;
    s.Center = *point;
    SampleWireGrid(s);
    s.RenderGridStale = true;
    s.NeedRedraw = true;
    ShowCenter(view != pvYZ, view != pvXZ, view != pvXY);
}

// The handles are tried in a fixed order and the first hit wins; the center handle works even
// when the base is only a dot.
void TForm1::SelectAxesAtPointer(bool shift, int x, int y) {
    SceneState& s = Scene();
    const bool hasAxes = s.BaseSize != 0;
    if (hasAxes && isNear(s.BaseEndX, x, y)) {
        if (shift)
            s.AxisSelX = !s.AxisSelX;
        else
            SetAxisSel(s, true, false, false);
    } else if (hasAxes && isNear(s.BaseEndY, x, y)) {
        if (shift)
            s.AxisSelY = !s.AxisSelY;
        else
            SetAxisSel(s, false, true, false);
    } else if (hasAxes && isNear(s.BaseEndZ, x, y)) {
        if (shift)
            s.AxisSelZ = !s.AxisSelZ;
        else
            SetAxisSel(s, false, false, true);
    } else if (isNear(s.BaseCenter, x, y)) {
        SetAxisSel(s, true, true, true);
    } else {
        return;
    }
    s.SideMenu.SetSelected(smScale);
    iSideMenu->update();
    SetViewMode(s, AllParts, dmWireframe, true);
}

void TForm1::iGraphMouseMove(Qt::MouseButtons held, bool shift, int x, int y) {
    Q_UNUSED(shift);
    SceneState& s = Scene();
    if (s.SideMenu.Selected == smAbout)
        return;
    SetBaseSizeOfMode();
    const bool left = held.testFlag(Qt::LeftButton);
    const bool right = held.testFlag(Qt::RightButton);
    if (!left && !right)
        UpdateHoverOverHandle(x, y);
    if (s.SideMenu.Selected == smCenter)
        ShowReadout(x, y);
    if (left && right) {
        if (s.SideMenu.Selected == smScale)
            ScaleSelectedAxes(y);
    } else if (left || right) {
        RotateByDrag(x, y);
    }
    s.LastMouseX = x;
    s.LastMouseY = y;
}

void TForm1::UpdateHoverOverHandle(int x, int y) {
    SceneState& s = Scene();
    const bool centerPicking = s.SideMenu.Selected == smCenter && IsPresetView(s, pvAll);
    s.OverHandle = s.BaseSize != 0 && !centerPicking && overAnyHandle(s, x, y);
}

// The coordinates under the pointer in a preset view, and in the view from above also the
// value of the surface there.
void TForm1::ShowReadout(int x, int y) {
    SceneState& s = Scene();
    const uint8_t view = CurrentPresetView(s);
    const std::optional<TVector> point = PointUnderPixel(s, x, y);
    if (!point)
        return;
    const char sep = DecimalSeparator();
    auto text = [sep](const char* name, Extended v) {
        return QString::fromLatin1(name) + QString::fromStdString(FormatValue(v, sep));
    };
    SetCaption(laX, view == pvYZ ? QString::fromLatin1(texts::NoReadoutX) : text("x: ", point->x));
    SetCaption(laY, view == pvXZ ? QString::fromLatin1(texts::NoReadoutY) : text("y: ", point->y));
    if (view != pvXY) {
        SetCaption(laZ, text("z: ", point->z));
        return;
    }
    s.Eq.SetArg(0, point->x);
    s.Eq.SetArg(1, point->y);
    const Extended value = s.Eq.Evaluate();
    SetCaption(laZ, s.Eq.Warning ? QString::fromLatin1(texts::UndefinedZ) : text("z: ", value));
}

// Both buttons held, in Scale mode: each event that moved at least 2 pixels up or down scales
// the selected axes once by 1.1, whatever the distance.
void TForm1::ScaleSelectedAxes(int y) {
    SceneState& s = Scene();
    const int dY = y - s.LastMouseY;
    if (dY > -2 && dY < 2)
        return;
    const bool selected[3] = {s.AxisSelX, s.AxisSelY, s.AxisSelZ};
    for (int axis = 0; axis < 3; ++axis)
        if (selected[axis])
            scaleRadius(s, axis, dY >= 2);
    if (s.ViewParts & vpSurface)
        SampleWireGrid(s);
    else
        s.WireGridStale = true;
    s.RenderGridStale = true;
    s.NeedRedraw = true;
    ShowRadius();
}

// One button held: right or left turns the view about z, down or up tilts it. Half the pixel
// distance is the angle in degrees; the wrap rules keep Turn near 0..359 and Tilt near -90..90.
void TForm1::RotateByDrag(int x, int y) {
    SceneState& s = Scene();
    if (!IsPresetView(s, pvAll)) {
        s.ViewsMenu.SetSelected(-1);
        iViewsMenu->update();
    }
    const int dX = x - s.LastMouseX;
    const int dY = y - s.LastMouseY;
    const int hX = std::abs(dX) / 2;
    const int hY = std::abs(dY) / 2;
    if (dX > 0) {
        s.Turn = s.Turn >= 5 ? s.Turn - hX : s.Turn + 360 - hX;
        s.NeedRotate = true;
    } else if (dX < 0) {
        s.Turn = s.Turn < 355 ? s.Turn + hX : s.Turn + hX - 360;
        s.NeedRotate = true;
    }
    if (dY > 0) {
        s.Tilt = s.Tilt >= -85 ? s.Tilt - hY : -90;
        s.NeedRotate = true;
    } else if (dY < 0) {
        s.Tilt = s.Tilt <= 85 ? s.Tilt + hY : 90;
        s.NeedRotate = true;
    }
}

void TForm1::iGraphMouseUp(Qt::MouseButton released, int, int) {
    SceneState& s = Scene();
    s.RestRadius = s.Radius;
    if (released != Qt::RightButton)
        return;
    switch (s.SideMenu.Selected) {
    case smRender:
        SetViewMode(s, AllParts, dmRender, true);
        break;
    case smScale:
        SetViewMode(s, AllParts, dmWireframe, true);
        break;
    case smCenter:
        SetViewMode(s, AllParts, dmWireframe, false);
        break;
    default:
        break;
    }
}

// Back to Render mode, from Scale mode (keeping its axis selection for later) or from About.
void TForm1::iGraphDblClick() {
    SceneState& s = Scene();
    if (s.SideMenu.Selected == smCenter)
        return;
    const int32_t previous = s.SideMenu.Selected;
    s.SideMenu.SetSelected(smRender);
    iSideMenu->update();
    RunSideItem(s, previous);
}

void TForm1::ShowCenter(bool x, bool y, bool z) {
    const SceneState& s = Scene();
    const char sep = DecimalSeparator();
    if (x)
        eCntX->setText(QString::fromStdString(FormatValue(s.Center.x, sep)));
    if (y)
        eCntY->setText(QString::fromStdString(FormatValue(s.Center.y, sep)));
    if (z)
        eCntZ->setText(QString::fromStdString(FormatValue(s.Center.z, sep)));
}

void TForm1::ShowRadius() {
    const SceneState& s = Scene();
    const char sep = DecimalSeparator();
    eRadX->setText(QString::fromStdString(FormatValue(s.Radius.x, sep)));
    eRadY->setText(QString::fromStdString(FormatValue(s.Radius.y, sep)));
    eRadZ->setText(QString::fromStdString(FormatValue(s.Radius.z, sep)));
}
