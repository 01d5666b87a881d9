#include "model/Gestures.h"

#include "model/ImagePixels.h"
#include "model/Picking.h"
#include "model/Sampling.h"
#include "model/SideItemDrawing.h"

#include <cmath>
#include <cstdlib>

namespace {

// In logical pixels, like the base the handles belong to.
constexpr int32_t HandleReach = 10;
constexpr Extended ScaleStep = 1.1L;

bool isNear(const SceneState& s, const TScreenPoint& handle, int32_t x, int32_t y) {
    return IsNear(handle.X, handle.Y, ImagePixels(s, HandleReach), x, y);
}

// An axis end drawn within reach of the center (its axis points at the viewer, as y does in the
// view from the front) is no handle of its own: the center, which it hides, takes the press.
bool onEnd(const SceneState& s, const TScreenPoint& end, int32_t x, int32_t y) {
    return s.BaseSize != 0 && !isNear(s, s.BaseCenter, end.X, end.Y) && isNear(s, end, x, y);
}

// A radius that reached 0 or left the number range would break the scale; such a step is
// refused and the radius keeps its value.
void scaleRadius(SceneState& s, int axis, bool zoomIn) {
    Extended& radius = Component(s.Radius, axis);
    const Extended next = zoomIn ? radius / ScaleStep : radius * ScaleStep;
    if (next == 0 || !std::isfinite(next))
        return;
    radius = next;
    Component(s.Scale, axis) = Component(s.HalfSize, axis) / (radius * 2);
}

// Turn is not reduced to one turn, but a long run of large steps must not carry it past the
// integer range: that far out, whole turns are taken off, which leaves the view as it was.
int32_t turnBy(int32_t turn, int64_t step) {
    constexpr int64_t FarOut = int64_t(360) * 1000000;
    const int64_t next = int64_t(turn) + step;
    return int32_t(next > FarOut || next < -FarOut ? next % 360 : next);
}

// One axis alone, or with Shift that axis toggled and the others kept.
void selectAxis(SceneState& s, bool shift, int axis) {
    bool* flags[] = {&s.AxisSelX, &s.AxisSelY, &s.AxisSelZ};
    if (shift)
        *flags[axis] = !*flags[axis];
    else
        SetAxisSel(s, axis == 0, axis == 1, axis == 2);
}

} // namespace

void StartFastDrawing(SceneState& s) {
    if (const SideItemDrawing* drawing = DrawingOf(SelectedSideItem(s)))
        SetDrawing(s, drawing->Fast);
}

void EndFastDrawing(SceneState& s) {
    if (const SideItemDrawing* drawing = DrawingOf(SelectedSideItem(s)))
        SetDrawing(s, drawing->Normal);
}

// The handles are tried in a fixed order and the first hit wins; the center handle works even
// when the base is only a dot.
bool SelectAxesAt(SceneState& s, bool shift, int32_t x, int32_t y) {
    if (onEnd(s, s.BaseEndX, x, y))
        selectAxis(s, shift, 0);
    else if (onEnd(s, s.BaseEndY, x, y))
        selectAxis(s, shift, 1);
    else if (onEnd(s, s.BaseEndZ, x, y))
        selectAxis(s, shift, 2);
    else if (isNear(s, s.BaseCenter, x, y))
        SetAxisSel(s, true, true, true);
    else
        return false;
    s.SideMenu.SetSelected(ItemIndex(SideItem::Scale));
    SetDrawing(s, DrawingOf(SideItem::Scale)->Normal);
    return true;
}

// In Center mode a preset view makes a press move the center, so no handle is offered there.
bool PointerOverHandle(const SceneState& s, int32_t x, int32_t y) {
    if (s.BaseSize == 0 || (SelectedSideItem(s) == SideItem::Center && IsAnyPresetView(s)))
        return false;
    return onEnd(s, s.BaseEndX, x, y) || onEnd(s, s.BaseEndY, x, y) || onEnd(s, s.BaseEndZ, x, y) ||
           isNear(s, s.BaseCenter, x, y);
}

bool MoveCenterTo(SceneState& s, int32_t x, int32_t y) {
    const std::optional<TVector> point = PointUnderPixel(s, x, y);
    if (!point)
        return false;
    s.Center = *point;
    SampleWireGrid(s);
    s.RenderGridStale = true;
    s.NeedRedraw = true;
    return true;
}

bool ScaleSelectedAxes(SceneState& s, int32_t y) {
    const int64_t dY = DragPixels(s, int64_t(y) - s.LastMouseY);
    if (dY > -2 && dY < 2)
        return false;
    const bool selected[3] = {s.AxisSelX, s.AxisSelY, s.AxisSelZ};
    for (int axis = 0; axis < 3; ++axis)
        if (selected[axis])
            scaleRadius(s, axis, dY >= 2);
    // Only the grid that a drag draws is brought up to date on every step.
    if (s.ViewParts.Has(ViewPart::Surface))
        SampleWireGrid(s);
    else
        s.WireGridStale = true;
    s.RenderGridStale = true;
    s.NeedRedraw = true;
    return true;
}

// Right turns the view with decreasing Turn, down lowers Tilt. The wrap rules keep Turn near
// 0..359 and Tilt near -90..90; a large step may overshoot, and the next one starts from there.
void RotateByDrag(SceneState& s, int32_t x, int32_t y) {
    if (!IsAnyPresetView(s))
        s.ViewsMenu.SetSelected(-1);
    // The steps count logical pixels: on a screen of high density the pointer's image pixels
    // are finer, and a drag across the same stretch of glass must turn the view as far.
    const int64_t dX = DragPixels(s, int64_t(x) - s.LastMouseX);
    const int64_t dY = DragPixels(s, int64_t(y) - s.LastMouseY);
    const int64_t hX = std::abs(dX) / 2;
    const int64_t hY = std::abs(dY) / 2;
    if (dX > 0) {
        s.Turn = s.Turn >= 5 ? turnBy(s.Turn, -hX) : turnBy(s.Turn, 360 - hX);
        s.NeedRotate = true;
    } else if (dX < 0) {
        s.Turn = s.Turn < 355 ? turnBy(s.Turn, hX) : turnBy(s.Turn, hX - 360);
        s.NeedRotate = true;
    }
    if (dY > 0) {
        s.Tilt = s.Tilt >= -85 ? int32_t(s.Tilt - hY) : -90;
        s.NeedRotate = true;
    } else if (dY < 0) {
        s.Tilt = s.Tilt <= 85 ? int32_t(s.Tilt + hY) : 90;
        s.NeedRotate = true;
    }
}
