#include "model/Projection.h"

#include "model/ImagePixels.h"

#include <cmath>
#include <limits>

namespace {

constexpr Extended RoundLimit = 4e18L;
// The eye stands this many image widths in front of Center.
constexpr Extended EyeDistance = 0.55L;
// Points nearer to the eye than this (in logical pixels, perspective only) are not projected.
constexpr int32_t NearLimit = 50;
// A point this many logical pixels from the eye keeps its scale in perspective.
constexpr int32_t FocalLength = 256;

// Round half to even (the default rounding mode) into 64 bits; exact because v is Roundable.
int64_t roundEven(Extended v) {
    return std::llrint(v);
}

// A screen coordinate beyond the 32-bit range is pinned to its end rather than wrapped, so a
// far-off point still lies in the right direction.
int32_t saturate(int64_t v) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v < lo ? lo : (v > hi ? hi : v));
}

// The point k/n of the way from o to e, per component: ((n - k)*o + k*e) / n.
TVector tickPoint(const TVector& o, const TVector& e, int32_t k, int32_t n) {
    const Extended rest = static_cast<Extended>(n - k);
    const Extended part = static_cast<Extended>(k);
    const Extended whole = static_cast<Extended>(n);
    return Vector((rest * o.x + part * e.x) / whole, (rest * o.y + part * e.y) / whole,
                  (rest * o.z + part * e.z) / whole);
}

void projectTicks(const SceneState& s, TScreenPoint (&ticks)[10][3], const TVector& o,
                  const TVector (&ends)[3], int32_t n) {
    for (int a = 0; a < 3; ++a)
        ProjectPoint(s, ticks[0][a], o.x, o.y, o.z);
    for (int32_t k = 1; k <= n; ++k) {
        for (int a = 0; a < 3; ++a) {
            const TVector p = tickPoint(o, ends[a], k, n);
            ProjectPoint(s, ticks[k][a], p.x, p.y, p.z);
        }
    }
}

void projectGrid(SceneState& s, int g) {
    const int32_t n = GridDensity(s, g);
    for (int32_t i = 0; i <= n; ++i)
        for (int32_t j = 0; j <= n; ++j)
            ProjectSample(s, s.Samples[g][i][j], s.Points[g][i][j]);
    // The definition set is drawn in the plane z = 0: each sample's foot.
    for (int32_t i = 0; i <= n; ++i) {
        for (int32_t j = 0; j <= n; ++j) {
            TSample foot = s.Samples[g][i][j];
            foot.P.z = 0;
            ProjectSample(s, foot, s.DefSetPoints[g][i][j]);
        }
    }
}

} // namespace

bool Roundable(Extended v) {
    return v > -RoundLimit && v < RoundLimit;
}

bool ProjectPoint(const SceneState& s, TScreenPoint& P, Extended x, Extended y, Extended z) {
    const TVector& c = s.Center;
    const TMatrix& m = s.ViewMatrix;
    const Extended u = (x - c.x) * s.Scale.x;
    const Extended v = (y - c.y) * s.Scale.y;
    const Extended w = (z - c.z) * s.Scale.z;
    // Row 1 is the horizontal screen axis, row 2 the depth, row 3 the vertical axis.
    Extended a = ((u * m.m[0][0]) + (v * m.m[0][1])) + (w * m.m[0][2]);
    Extended d = ((u * m.m[1][0]) + (v * m.m[1][1])) + (w * m.m[1][2]);
    Extended b = ((u * m.m[2][0]) + (v * m.m[2][1])) + (w * m.m[2][2]);
    if (s.Perspective) {
        d = d + static_cast<Extended>(s.GraphWidth) * EyeDistance;
        // Tested before dividing, so a depth of 0 never reaches the division.
        if (!(d > ImageLength(s, NearLimit)))
            return false;
        const Extended focal = ImageLength(s, FocalLength);
        a = (a * focal) / d;
        b = (b * focal) / d;
    }
    if (!Roundable(a) || !Roundable(b))
        return false;
    P.X = saturate(roundEven(a) + s.GraphWidth / 2);
    P.Depth = d;
    P.Y = saturate(s.GraphHeight / 2 - roundEven(b));
    return true;
}

bool ProjectSample(const SceneState& s, const TSample& sample, TProjPoint& Q) {
    const bool projected = ProjectPoint(s, Q.S, sample.P.x, sample.P.y, sample.P.z);
    const Extended low = s.Center.z - s.Radius.z;
    const Extended high = s.Center.z + s.Radius.z;
    Q.InRange = sample.Defined && low <= sample.P.z && sample.P.z <= high;
    return projected;
}

void ProjectAxes(SceneState& s) {
    // The sorted axes follow the render-mode base size whatever mode is shown.
    const int32_t n = s.Options.rr.BaseSize;
    if (n <= 0)
        return;
    // An empty graph has no scale to place the axis ends with; its ticks keep their values.
    if (s.Scale.x == 0 || s.Scale.y == 0 || s.Scale.z == 0)
        return;
    const Extended length = ImageLength(s, 10 * (n + 1));
    const TVector c = s.Center;
    const TVector centerEnds[3] = {Vector(c.x + length / s.Scale.x, c.y, c.z),
                                   Vector(c.x, c.y + length / s.Scale.y, c.z),
                                   Vector(c.x, c.y, c.z + length / s.Scale.z)};
    projectTicks(s, s.AxisTicks, c, centerEnds, n);
    if (VecEqual(c, ZeroVector))
        return;
    const TVector originEnds[3] = {Vector(length / s.Scale.x, 0, 0),
                                   Vector(0, length / s.Scale.y, 0),
                                   Vector(0, 0, length / s.Scale.z)};
    projectTicks(s, s.OriginTicks, ZeroVector, originEnds, n);
}

void ProjectAll(SceneState& s) {
    ProjectAxes(s);
    projectGrid(s, RenderGrid);
    projectGrid(s, WireGrid);
}
