#include "platform/FarClip.h"

#include <functional>

namespace {

// One step of Liang-Barsky: narrows [t0, t1] by the half-plane p * t <= q.
bool narrow(long double p, long double q, long double& t0, long double& t1) {
    if (p == 0)
        return q >= 0;
    const long double t = q / p;
    if (p < 0) {
        if (t > t1)
            return false;
        if (t > t0)
            t0 = t;
    } else {
        if (t < t0)
            return false;
        if (t < t1)
            t1 = t;
    }
    return true;
}

ClipPoint along(ClipPoint a, ClipPoint b, long double t) {
    return {a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)};
}

// Sutherland-Hodgman against one edge, given as "is inside" and "where a crossing lies".
std::vector<ClipPoint> clipAgainst(const std::vector<ClipPoint>& in,
                                   const std::function<bool(ClipPoint)>& inside,
                                   const std::function<ClipPoint(ClipPoint, ClipPoint)>& cross) {
    std::vector<ClipPoint> out;
    for (size_t i = 0; i < in.size(); ++i) {
        const ClipPoint current = in[i];
        const ClipPoint previous = in[(i + in.size() - 1) % in.size()];
        if (inside(current)) {
            if (!inside(previous))
                out.push_back(cross(previous, current));
            out.push_back(current);
        } else if (inside(previous)) {
            out.push_back(cross(previous, current));
        }
    }
    return out;
}

ClipPoint crossX(ClipPoint a, ClipPoint b, long double x) {
    // Snapped onto the edge so that rounding cannot put the point just outside it.
    ClipPoint p = along(a, b, (x - a.X) / (b.X - a.X));
    p.X = x;
    return p;
}

ClipPoint crossY(ClipPoint a, ClipPoint b, long double y) {
    ClipPoint p = along(a, b, (y - a.Y) / (b.Y - a.Y));
    p.Y = y;
    return p;
}

} // namespace

std::optional<std::pair<ClipPoint, ClipPoint>> clipSegment(ClipPoint a, ClipPoint b,
                                                           const ClipRect& r) {
    const long double dx = b.X - a.X;
    const long double dy = b.Y - a.Y;
    long double t0 = 0;
    long double t1 = 1;
    if (!narrow(-dx, a.X - r.Left, t0, t1) || !narrow(dx, r.Right - a.X, t0, t1) ||
        !narrow(-dy, a.Y - r.Top, t0, t1) || !narrow(dy, r.Bottom - a.Y, t0, t1))
        return std::nullopt;
    // Ends that were inside stay exactly as given.
    return std::make_pair(t0 > 0 ? along(a, b, t0) : a, t1 < 1 ? along(a, b, t1) : b);
}

std::vector<ClipPoint> clipPolygon(const std::vector<ClipPoint>& polygon, const ClipRect& r) {
    std::vector<ClipPoint> out = polygon;
    out = clipAgainst(
        out, [&](ClipPoint p) { return p.X >= r.Left; },
        [&](ClipPoint a, ClipPoint b) { return crossX(a, b, r.Left); });
    out = clipAgainst(
        out, [&](ClipPoint p) { return p.X <= r.Right; },
        [&](ClipPoint a, ClipPoint b) { return crossX(a, b, r.Right); });
    out = clipAgainst(
        out, [&](ClipPoint p) { return p.Y >= r.Top; },
        [&](ClipPoint a, ClipPoint b) { return crossY(a, b, r.Top); });
    out = clipAgainst(
        out, [&](ClipPoint p) { return p.Y <= r.Bottom; },
        [&](ClipPoint a, ClipPoint b) { return crossY(a, b, r.Bottom); });
    return out;
}
