/*
 * Routes presses, moves and releases of the mouse on the graph to a gesture rule, chosen by the
 * selected mode and the buttons held, and returns what changed for the window to show. Press and
 * move refresh BaseSize before the handle tests, which read it. Drags are measured against the
 * last stored position, so a move runs its rule first and stores the new position afterwards.
 */
#include "model/GraphMouse.h"

#include "model/Gestures.h"
#include "model/Picking.h"
#include "model/SurfacePick.h"

namespace {

// In a preset view, the two coordinates it shows and, seen from above, the surface's value.
// Evaluates the equation, which draws a random number for every "#".
std::optional<Readout> readoutAt(SceneState& s, int32_t x, int32_t y) {
    const std::optional<PresetView> view = currentPresetView(s);
    const std::optional<TVector> point = pointUnderPixel(s, x, y);
    // The point is also empty in a preset view whose scale is 0.
    if (!view || !point)
        return std::nullopt;
    Readout r;
    if (*view != PresetView::YZ)
        r.X = point->x;
    if (*view != PresetView::XZ)
        r.Y = point->y;
    // The two side views read z straight from the pixel and return before the equation runs, so no
    // random number is drawn for them.
    if (*view != PresetView::XY) {
        r.Z = point->z;
        return r;
    }
    s.Eq.SetArg(0, point->x);
    s.Eq.SetArg(1, point->y);
    const Extended value = s.Eq.Evaluate();
    if (s.Eq.Warning)
        r.ZUndefined = true;
    else
        r.Z = value;
    return r;
}

} // namespace

std::optional<Readout> hoverReadout(const SceneState& s, int32_t x, int32_t y) {
    const SideItem item = selectedSideItem(s);
    if (item == SideItem::About || (item == SideItem::Center && isAnyPresetView(s)))
        return std::nullopt;
    Readout r;
    if (const std::optional<TVector> point = surfacePointUnderPixel(s, x, y)) {
        r.X = point->x;
        r.Y = point->y;
        r.Z = point->z;
    }
    return r;
}

MouseEffects graphMouseDown(SceneState& s, MouseButtons held, bool shift, int32_t x, int32_t y) {
    MouseEffects effects;
    s.BaseSize = currentBaseSize(s);
    if (selectedSideItem(s) == SideItem::About)
        return effects;
    // With both buttons down the press goes on to the left button's rules.
    if (held.Right && !held.Left) {
        startFastDrawing(s);
        return effects;
    }
    if (!held.Left)
        return effects;
    if (selectedSideItem(s) == SideItem::Center) {
        // Outside the preset views a pixel has no single model point under it.
        const std::optional<PresetView> view = currentPresetView(s);
        if (view && moveCenterTo(s, x, y))
            effects.CenterMovedIn = view;
    } else {
        effects.SideStripChanged = selectAxesAt(s, shift, x, y);
    }
    return effects;
}

MouseEffects graphMouseMove(SceneState& s, MouseButtons held, int32_t x, int32_t y) {
    MouseEffects effects;
    if (selectedSideItem(s) == SideItem::About)
        return effects;
    s.BaseSize = currentBaseSize(s);
    // While a button is held the flag keeps its last value.
    if (!held.Left && !held.Right)
        s.OverHandle = pointerOverHandle(s, x, y);
    if (selectedSideItem(s) == SideItem::Center)
        effects.Reading = readoutAt(s, x, y);
    // Center mode in a turned view has no Reading, so it falls through to the surface point.
    if (!held.Left && !held.Right && !effects.Reading)
        effects.Hover = hoverReadout(s, x, y);
    if (held.Left && held.Right) {
        if (selectedSideItem(s) == SideItem::Scale)
            effects.RadiusChanged = scaleSelectedAxes(s, y);
    } else if (held.Left || held.Right) {
        rotateByDrag(s, x, y);
        effects.ViewsStripChanged = true;
    }
    // Stored even when the step was too small to act: at ratio 1, three moves of 1 pixel each
    // scale nothing.
    s.LastMouseX = x;
    s.LastMouseY = y;
    return effects;
}

void graphMouseUp(SceneState& s, bool rightReleased) {
    s.RestRadius = s.Radius;
    if (rightReleased)
        endFastDrawing(s);
}
