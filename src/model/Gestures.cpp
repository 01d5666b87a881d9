#include "model/Gestures.h"

#include "model/AngleSteps.h"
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
    return IsNear(handle.X, handle.Y, imagePixels(s, HandleReach), x, y);
}

// An axis end drawn within reach of the center (its axis points at the viewer, as y does in the
// view from the front) is no handle of its own: the center, which it hides, takes the press.
bool onEnd(const SceneState& s, const TScreenPoint& end, int32_t x, int32_t y) {
    return s.BaseSize != 0 && !isNear(s, s.BaseCenter, end.X, end.Y) && isNear(s, end, x, y);
}

// A radius that reached 0 or left the number range would break the scale, and so would a scale
// that did (a radius so small or so large that pixels per unit are no longer a number, or none);
// such a step is refused and the radius keeps its value. Returns whether the radius changed.
bool scaleRadius(SceneState& s, int axis, bool zoomIn) {
    Extended& radius = component(s.Radius, axis);
    const Extended next = zoomIn ? radius / ScaleStep : radius * ScaleStep;
    const Extended scale = component(s.HalfSize, axis) / (next * 2);
    if (next == 0 || !std::isfinite(next) || scale == 0 || !std::isfinite(scale))
        return false;
    radius = next;
    component(s.Scale, axis) = scale;
    return true;
}

// One scaling step of each flagged axis, in the order x, y, z; whether any radius changed.
bool scaleAxes(SceneState& s, const bool (&axes)[3], bool zoomIn) {
    bool changed = false;
    for (int axis = 0; axis < 3; ++axis)
        if (axes[axis])
            changed = scaleRadius(s, axis, zoomIn) || changed;
    return changed;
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

void startFastDrawing(SceneState& s) {
    if (const SideItemDrawing* drawing = drawingOf(selectedSideItem(s)))
        setDrawing(s, drawing->Fast);
}

void endFastDrawing(SceneState& s) {
    if (const SideItemDrawing* drawing = drawingOf(selectedSideItem(s)))
        setDrawing(s, drawing->Normal);
}

// The handles are tried in a fixed order and the first hit wins; the center handle works even
// when the base is only a dot.
bool selectAxesAt(SceneState& s, bool shift, int32_t x, int32_t y) {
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
    s.SideMenu.SetSelected(itemIndex(SideItem::Scale));
    setDrawing(s, drawingOf(SideItem::Scale)->Normal);
    return true;
}

// In Center mode a preset view makes a press move the center, so no handle is offered there.
bool pointerOverHandle(const SceneState& s, int32_t x, int32_t y) {
    if (s.BaseSize == 0 || (selectedSideItem(s) == SideItem::Center && isAnyPresetView(s)))
        return false;
    return onEnd(s, s.BaseEndX, x, y) || onEnd(s, s.BaseEndY, x, y) || onEnd(s, s.BaseEndZ, x, y) ||
           isNear(s, s.BaseCenter, x, y);
}

bool moveCenterTo(SceneState& s, int32_t x, int32_t y) {
    const std::optional<TVector> point = pointUnderPixel(s, x, y);
    if (!point)
        return false;
    s.Center = *point;
    SampleWireGrid(s);
    s.RenderGridStale = true;
    s.NeedRedraw = true;
    return true;
}

bool scaleSelectedAxes(SceneState& s, int32_t y) {
    const int64_t dY = dragPixels(s, int64_t(y) - s.LastMouseY);
    if (dY > -2 && dY < 2)
        return false;
    const bool selected[3] = {s.AxisSelX, s.AxisSelY, s.AxisSelZ};
    scaleAxes(s, selected, dY >= 2);
    // Only the grid that a drag draws is brought up to date on every step.
    if (s.ViewParts.Has(ViewPart::Surface))
        SampleWireGrid(s);
    else
        s.WireGridStale = true;
    s.RenderGridStale = true;
    s.NeedRedraw = true;
    return true;
}

// A one-pixel move is a step of no degrees, which still takes the wrap of its direction.
void rotateByDrag(SceneState& s, int32_t x, int32_t y) {
    if (!isAnyPresetView(s))
        s.ViewsMenu.SetSelected(-1);
    // The steps count logical pixels: on a screen of high density the pointer's image pixels
    // are finer, and a drag across the same stretch of glass must turn the view as far.
    const int64_t dX = dragPixels(s, int64_t(x) - s.LastMouseX);
    const int64_t dY = dragPixels(s, int64_t(y) - s.LastMouseY);
    const int64_t hX = std::abs(dX) / 2;
    const int64_t hY = std::abs(dY) / 2;
    if (dX > 0) {
        s.Turn = turnRightBy(s.Turn, hX);
        s.NeedRotate = true;
    } else if (dX < 0) {
        s.Turn = turnLeftBy(s.Turn, hX);
        s.NeedRotate = true;
    }
    if (dY > 0) {
        s.Tilt = tiltDownBy(s.Tilt, hY);
        s.NeedRotate = true;
    } else if (dY < 0) {
        s.Tilt = tiltUpBy(s.Tilt, hY);
        s.NeedRotate = true;
    }
}
