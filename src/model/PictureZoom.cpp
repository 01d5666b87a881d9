#include "model/PictureZoom.h"

#include "model/Projection.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

// The extent of the range box's corners on screen at zoom 1, from the graph's centre.
struct Extent {
    Extended Left = INFINITY;
    Extended Right = -INFINITY;
    Extended Down = INFINITY;
    Extended Up = -INFINITY;
};

// Empty when no corner can be projected.
std::optional<Extent> boxExtent(const SceneState& s) {
    const TMatrix view = viewMatrixOf(s.Tilt, s.Turn);
    Extent e;
    bool any = false;
    for (int corner = 0; corner < 8; ++corner) {
        const Extended x = s.Center.x + ((corner & 1) ? s.Radius.x : -s.Radius.x);
        const Extended y = s.Center.y + ((corner & 2) ? s.Radius.y : -s.Radius.y);
        const Extended z = s.Center.z + ((corner & 4) ? s.Radius.z : -s.Radius.z);
        const std::optional<ScreenOffset> o = unzoomedOffset(s, view, x, y, z);
        if (!o || !std::isfinite(o->Right) || !std::isfinite(o->Up))
            continue;
        e.Left = std::min(e.Left, o->Right);
        e.Right = std::max(e.Right, o->Right);
        e.Down = std::min(e.Down, o->Up);
        e.Up = std::max(e.Up, o->Up);
        any = true;
    }
    return any ? std::optional<Extent>(e) : std::nullopt;
}

// The zoom that brings a span to the free part of a side of `size` pixels; a pixel at each end
// is kept spare for the rounding to whole pixels. Infinite when there is nothing to bring.
Extended zoomFor(Extended span, int32_t size) {
    const Extended room = Extended(size) * (1 - 2 * FitMargin) - 2;
    if (!(span > 0))
        return INFINITY;
    return room / span;
}

} // namespace

bool zoomByWheel(SceneState& s, int32_t notches) {
    if (notches == 0 || selectedSideItem(s) == SideItem::About)
        return false;
    const Extended factor = std::pow(ZoomStep, Extended(std::abs(int64_t(notches))));
    const Extended zoomed = notches > 0 ? s.Zoom * factor : s.Zoom / factor;
    const Extended before = s.Zoom;
    s.Zoom = std::clamp(zoomed, MinZoom, MaxZoom);
    // About the graph's centre: a shifted picture keeps its place relative to the centre.
    s.ShiftX = s.ShiftX * (s.Zoom / before);
    s.ShiftY = s.ShiftY * (s.Zoom / before);
    s.KeepFitted = false;
    s.NeedRedraw = true;
    return true;
}

void fitZoom(SceneState& s) {
    const std::optional<Extent> e = boxExtent(s);
    if (!e)
        return;
    const Extended zoom = std::min(zoomFor(e->Right - e->Left, s.GraphWidth),
                                   zoomFor(e->Up - e->Down, s.GraphHeight));
    if (!(zoom > 0) || !std::isfinite(zoom))
        return;
    s.Zoom = std::clamp(zoom, MinZoom, MaxZoom);
    s.ShiftX = -s.Zoom * (e->Left + e->Right) / 2;
    s.ShiftY = -s.Zoom * (e->Down + e->Up) / 2;
}

bool fitView(SceneState& s) {
    if (selectedSideItem(s) == SideItem::About)
        return false;
    fitZoom(s);
    s.NeedRedraw = true;
    return true;
}

void setKeepFitted(SceneState& s, bool on) {
    s.KeepFitted = on;
    if (on)
        fitZoom(s);
    s.NeedRedraw = true;
}
