#include "model/SceneState.h"

#include "model/Projection.h"

namespace {
constexpr Extended Pi = 3.14159265358979323846264338327950288L;

// Integer degrees to radians: the degrees times pi first, then the division.
Extended radians(int32_t degrees) {
    return (static_cast<Extended>(degrees) * Pi) / 180;
}
} // namespace

void SetViewMode(SceneState& s, ViewPartSet parts, DrawingMode mode, bool perspective) {
    // The grid of the new mode may be read before the next paint, by the mouse.
    if (mode != s.DrawMode) {
        projectDeferredGrid(s, RenderGrid);
        projectDeferredGrid(s, WireGrid);
    }
    s.ViewParts = parts;
    s.DrawMode = mode;
    s.Perspective = perspective;
    s.NeedRedraw = true;
}

void SetAxisSel(SceneState& s, bool x, bool y, bool z) {
    s.AxisSelX = x;
    s.AxisSelY = y;
    s.AxisSelZ = z;
}

void UpdateScale(SceneState& s) {
    const Extended half = static_cast<Extended>(s.GraphWidth) * 0.5L;
    s.HalfSize = Vector(half, half, half);
    s.Scale.x = s.HalfSize.x / (s.Radius.x * 2);
    s.Scale.y = s.HalfSize.y / (s.Radius.y * 2);
    s.Scale.z = s.HalfSize.z / (s.Radius.z * 2);
}

void rebuildViewMatrix(SceneState& s) {
    s.ViewMatrix = viewMatrixOf(s.Tilt, s.Turn);
}

TMatrix viewMatrixOf(int32_t tilt, int32_t turn) {
    const TMatrix rx = RotMatrix(radians(tilt), 0, 0);
    const TMatrix rz = RotMatrix(0, 0, radians(turn));
    return MatMul(rx, rz);
}
