#include "render/BaseOrigin.h"

#include "model/ImagePixels.h"
#include "model/Projection.h"
#include "render/PaintColors.h"
#include "render/PixelMath.h"

#include <optional>

namespace {

constexpr int32_t ThinLine = 1;

// The band around an axis: a logical pixel on either side of its line. The line itself stays
// one image pixel wide on a screen of high density, so it runs down the middle of the band.
int32_t wideBand(const SceneState& s) {
    return ThinLine + 2 * imagePixels(s, 1);
}

bool axisSelected(const SceneState& s, int32_t axis) {
    const bool selected[3] = {s.AxisSelX, s.AxisSelY, s.AxisSelZ};
    return selected[axis];
}

Rgb wideBandColor(const SceneState& s, int32_t axis) {
    // In Render mode the mouse cannot pick axes, so the bands carry no selection.
    if (selectedSideItem(s) == SideItem::Render)
        return colors::White;
    return axisSelected(s, axis) ? paintcolors::Axis[axis] : colors::Grey;
}

Rgb thinLineColor(const SceneState& s, int32_t axis) {
    return axisSelected(s, axis) ? colors::White : paintcolors::BaseThinLine[axis];
}

const TScreenPoint& baseEnd(const SceneState& s, int32_t axis) {
    const TScreenPoint* ends[3] = {&s.BaseEndX, &s.BaseEndY, &s.BaseEndZ};
    return *ends[axis];
}

void moveTo(Canvas& canvas, const TScreenPoint& p) {
    canvas.MoveTo(p.X, p.Y);
}
void lineTo(Canvas& canvas, const TScreenPoint& p) {
    canvas.LineTo(p.X, p.Y);
}

// A base size of 0 leaves only a dot. It marks Center rather than the origin, so the center
// handle the mouse grabs is always where the view is centred.
void paintBaseDot(const SceneState& s, Canvas& canvas) {
    canvas.SetPenColor(colors::Grey);
    const TScreenPoint& c = s.BaseCenter;
    const int32_t r = imagePixels(s, 1);
    canvas.Ellipse(saturatingAdd(c.X, -r), saturatingAdd(c.Y, -r), saturatingAdd(c.X, r),
                   saturatingAdd(c.Y, r));
}

TVector originAxisEnd(const SceneState& s, int32_t axis) {
    // Like the base, the origin's cross keeps its size on screen whatever the zoom.
    const Extended length = imageLength(s, 10 * currentBaseSize(s)) / s.Zoom;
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

void BasePaint(const SceneState& s, Canvas& canvas) {
    if (currentBaseSize(s) == 0) {
        paintBaseDot(s, canvas);
        return;
    }
    for (int32_t axis = 0; axis < 3; ++axis) {
        canvas.SetPenWidth(wideBand(s));
        canvas.SetPenColor(wideBandColor(s, axis));
        moveTo(canvas, s.BaseCenter);
        // An end whose projection failed is where the previous paint put it; the line goes there.
        const TScreenPoint& end = baseEnd(s, axis);
        lineTo(canvas, end);

        canvas.SetPenWidth(ThinLine);
        canvas.SetPenColor(thinLineColor(s, axis));
        moveTo(canvas, s.BaseCenter);
        lineTo(canvas, end);
    }
}

void OriginPaint(const SceneState& s, Canvas& canvas) {
    if (currentBaseSize(s) == 0 || !s.ViewParts.Has(ViewPart::Origin) ||
        VecEqual(s.Center, ZeroVector))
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
    } strokes[2] = {{wideBand(s), colors::White}, {ThinLine, paintcolors::OriginAxis}};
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
