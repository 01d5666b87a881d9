#include "model/GraphMouse.h"

#include "model/Gestures.h"
#include "model/Picking.h"

namespace {

// In a preset view, the two coordinates it shows and, seen from above, the surface's value.
// Evaluates the equation, which draws a random number for every "#".
std::optional<Readout> readoutAt(SceneState& s, int32_t x, int32_t y) {
    const std::optional<PresetView> view = CurrentPresetView(s);
    const std::optional<TVector> point = PointUnderPixel(s, x, y);
    if (!view || !point)
        return std::nullopt;
    Readout r;
    if (*view != PresetView::YZ)
        r.X = point->x;
    if (*view != PresetView::XZ)
        r.Y = point->y;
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

MouseEffects GraphMouseDown(SceneState& s, MouseButtons held, bool shift, int32_t x, int32_t y) {
    MouseEffects effects;
    s.BaseSize = CurrentBaseSize(s);
    if (SelectedSideItem(s) == SideItem::About)
        return effects;
    if (held.Right && !held.Left) {
        StartFastDrawing(s);
        return effects;
    }
    if (!held.Left)
        return effects;
    if (SelectedSideItem(s) == SideItem::Center) {
        // Outside the preset views a pixel has no single model point under it.
        const std::optional<PresetView> view = CurrentPresetView(s);
        if (view && MoveCenterTo(s, x, y))
            effects.CenterMovedIn = view;
    } else {
        effects.SideStripChanged = SelectAxesAt(s, shift, x, y);
    }
    return effects;
}

MouseEffects GraphMouseMove(SceneState& s, MouseButtons held, int32_t x, int32_t y) {
    MouseEffects effects;
    if (SelectedSideItem(s) == SideItem::About)
        return effects;
    s.BaseSize = CurrentBaseSize(s);
    if (!held.Left && !held.Right)
        s.OverHandle = PointerOverHandle(s, x, y);
    if (SelectedSideItem(s) == SideItem::Center)
        effects.Reading = readoutAt(s, x, y);
    if (held.Left && held.Right) {
        if (SelectedSideItem(s) == SideItem::Scale)
            effects.RadiusChanged = ScaleSelectedAxes(s, y);
    } else if (held.Left || held.Right) {
        RotateByDrag(s, x, y);
        effects.ViewsStripChanged = true;
    }
    s.LastMouseX = x;
    s.LastMouseY = y;
    return effects;
}

void GraphMouseUp(SceneState& s, bool rightReleased) {
    s.RestRadius = s.Radius;
    if (rightReleased)
        EndFastDrawing(s);
}
