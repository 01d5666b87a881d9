#include "model/Picking.h"

#include "model/PresetViews.h"

namespace {

int64_t distance(int32_t a, int32_t b) {
    const int64_t d = static_cast<int64_t>(b) - a;
    return d < 0 ? -d : d;
}

// Model units from the middle of the picture to pixel position p along one screen axis, where
// the picture's middle lies `shift` pixels from the graph's in the direction p grows.
Extended offset(int32_t p, int32_t size, Extended shift, Extended scale) {
    return (static_cast<Extended>(static_cast<int64_t>(p) - size / 2) - shift) / scale;
}

} // namespace

bool IsNear(int32_t x1, int32_t y1, int32_t tol, int32_t x2, int32_t y2) {
    // In 64 bits: handles of far-off points sit at the ends of the 32-bit range.
    return distance(x1, x2) <= tol && distance(y1, y2) <= tol;
}

bool IsPresetView(const SceneState& s, PresetView view) {
    const PresetViewAngles& angles = anglesOf(view);
    return s.Tilt == angles.Tilt && s.Turn == angles.Turn;
}

bool isAnyPresetView(const SceneState& s) {
    return currentPresetView(s).has_value();
}

std::optional<PresetView> currentPresetView(const SceneState& s) {
    const std::optional<PresetView> view = currentStripView(s);
    if (view && isAxisView(*view))
        return view;
    return std::nullopt;
}

std::optional<PresetView> currentStripView(const SceneState& s) {
    for (const PresetViewAngles& angles : PresetViewTable)
        if (IsPresetView(s, angles.View))
            return angles.View;
    return std::nullopt;
}

std::optional<TVector> pointUnderPixel(const SceneState& s, int32_t X, int32_t Y) {
    const TVector& c = s.Center;
    // Pixels per unit on screen: the scale magnified by the zoom.
    const TVector sc = Vector(s.Scale.x * s.Zoom, s.Scale.y * s.Zoom, s.Scale.z * s.Zoom);
    // A set too large for the number range (twice its radius overflows) leaves the graph without
    // a scale; no pixel then stands for any one point.
    if (sc.x == 0 || sc.y == 0 || sc.z == 0)
        return std::nullopt;
    const int32_t w = s.GraphWidth;
    const int32_t h = s.GraphHeight;
    const std::optional<PresetView> view = currentPresetView(s);
    if (!view)
        return std::nullopt;
    switch (*view) {
    case PresetView::XY:
        return Vector(c.x + offset(X, w, s.ShiftX, sc.x), c.y - offset(Y, h, -s.ShiftY, sc.y), c.z);
    case PresetView::YZ:
        return Vector(c.x, c.y + offset(X, w, s.ShiftX, sc.y), c.z - offset(Y, h, -s.ShiftY, sc.z));
    case PresetView::XZ:
        return Vector(c.x + offset(X, w, s.ShiftX, sc.x), c.y, c.z - offset(Y, h, -s.ShiftY, sc.z));
    case PresetView::Oblique:
        break;
    }
    return std::nullopt;
}
