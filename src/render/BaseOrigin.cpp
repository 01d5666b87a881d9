#include "render/BaseOrigin.h"

#include "iMenus/MenuItems.h"
#include "model/Projection.h"
#include "render/PaintColors.h"
#include "render/PixelMath.h"

#include <optional>

namespace {

constexpr int32_t WideBand = 3;
constexpr int32_t ThinLine = 1;

bool axisSelected(const SceneState& s, int32_t axis) {
    const bool selected[3] = {s.AxisSelX, s.AxisSelY, s.AxisSelZ};
    return selected[axis];
}

Rgb wideBandColor(const SceneState& s, int32_t axis) {
    // In Render mode the mouse cannot pick axes, so the bands carry no selection.
    if (s.SideMenu.Selected == smRender)
        return colors::White;
    return axisSelected(s, axis) ? paintcolors::Axis[axis] : colors::Grey;
}

Rgb thinLineColor(const SceneState& s, int32_t axis) {
    return axisSelected(s, axis) ? colors::White : paintcolors::BaseThinLine[axis];
}

TScreenPoint& baseEnd(SceneState& s, int32_t axis) {
    TScreenPoint* ends[3] = {&s.BaseEndX, &s.BaseEndY, &s.BaseEndZ};
    return *ends[axis];
}

void moveTo(Canvas& canvas, const TScreenPoint& p) {
    canvas.MoveTo(p.X, p.Y);
}
void lineTo(Canvas& canvas, const TScreenPoint& p) {
    canvas.LineTo(p.X, p.Y);
}

// A base size of 0 leaves only a dot. It marks Center rather than the origin, so BaseCenter
// stays the projection of Center in every case and the center handle the mouse grabs is always
// where the view is centred.
void paintBaseDot(SceneState& s, Canvas& canvas) {
    ProjectPoint(s, s.BaseCenter, s.Center.x, s.Center.y, s.Center.z);
    canvas.SetPenColor(colors::Grey);
    const TScreenPoint& c = s.BaseCenter;
    canvas.Ellipse(SaturatingAdd(c.X, -1), SaturatingAdd(c.Y, -1), SaturatingAdd(c.X, 1),
                   SaturatingAdd(c.Y, 1));
}

TVector originAxisEnd(const SceneState& s, int32_t axis) {
    const Extended length = 10 * s.BaseSize;
    TVector end{0, 0, 0};
    if (axis == 0)
        end.x = length / s.Scale.x;
    else if (axis == 1)
        end.y = length / s.Scale.y;
    else
        end.z = length / s.Scale.z;
    return end;
}

} // namespace

void GraphClear(Canvas& canvas) {
    canvas.SetBrushColor(colors::White);
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
}

int32_t CurrentBaseSize(const SceneState& s) {
    return s.DrawMode == dmRender ? s.rrBaseSize : s.wfBaseSize;
}

TVector BaseAxisEnd(const SceneState& s, int32_t axis) {
    // 10*BaseSize is a whole number of pixels; only the division is done in extended precision.
    const Extended length = 10 * s.BaseSize;
    TVector end = s.Center;
    if (axis == 0)
        end.x = s.Center.x + length / s.Scale.x;
    else if (axis == 1)
        end.y = s.Center.y + length / s.Scale.y;
    else
        end.z = s.Center.z + length / s.Scale.z;
    return end;
}

void BasePaint(SceneState& s, Canvas& canvas) {
    s.BaseSize = CurrentBaseSize(s);
    if (s.BaseSize == 0) {
        paintBaseDot(s, canvas);
        return;
    }
    ProjectPoint(s, s.BaseCenter, s.Center.x, s.Center.y, s.Center.z);
    for (int32_t axis = 0; axis < 3; ++axis) {
        canvas.SetPenWidth(WideBand);
        canvas.SetPenColor(wideBandColor(s, axis));
        moveTo(canvas, s.BaseCenter);
        // A failed projection keeps the end of the previous paint; the line still goes there.
        TScreenPoint& end = baseEnd(s, axis);
        const TVector e = BaseAxisEnd(s, axis);
        ProjectPoint(s, end, e.x, e.y, e.z);
        lineTo(canvas, end);

        canvas.SetPenWidth(ThinLine);
        canvas.SetPenColor(thinLineColor(s, axis));
        moveTo(canvas, s.BaseCenter);
        lineTo(canvas, end);
    }
}

void OriginPaint(SceneState& s, Canvas& canvas) {
    s.BaseSize = CurrentBaseSize(s);
    if (s.BaseSize == 0 || !(s.ViewParts & vpOrigin) || VecEqual(s.Center, ZeroVector))
        return;
    TScreenPoint origin;
    if (!ProjectPoint(s, origin, 0, 0, 0))
        return;
    // An axis end that cannot be projected (behind the eye) has no place on the screen; that
    // axis is left out rather than drawn toward a made-up point.
    std::optional<TScreenPoint> ends[3];
    for (int32_t axis = 0; axis < 3; ++axis) {
        TScreenPoint end;
        const TVector e = originAxisEnd(s, axis);
        if (ProjectPoint(s, end, e.x, e.y, e.z))
            ends[axis] = end;
    }
    const struct {
        int32_t width;
        Rgb color;
    } strokes[2] = {{WideBand, colors::White}, {ThinLine, paintcolors::OriginAxis}};
    for (const auto& stroke : strokes) {
        canvas.SetPenWidth(stroke.width);
        canvas.SetPenColor(stroke.color);
        for (const auto& end : ends) {
            if (!end)
                continue;
            moveTo(canvas, origin);
            lineTo(canvas, *end);
        }
    }
}
