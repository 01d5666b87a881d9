#include "model/Projection.h"

#include "model/ImagePixels.h"
#include "model/RoundEven.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr Extended RoundLimit = 4e18L;
// The eye stands this many image widths in front of Center.
constexpr Extended EyeDistance = 0.55L;
// Points nearer to the eye than this (in logical pixels, perspective only) are not projected.
constexpr int32_t NearLimit = 50;
// A point this many logical pixels from the eye keeps its scale in perspective.
constexpr int32_t FocalLength = 256;

// A screen coordinate beyond the 32-bit range is pinned to its end rather than wrapped, so a
// far-off point still lies in the right direction.
int32_t saturate(int64_t v) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v < lo ? lo : (v > hi ? hi : v));
}

bool roundable(Extended v) {
    return v > -RoundLimit && v < RoundLimit;
}

// One coordinate's share of the three rows of the view matrix, before they are added up: the
// horizontal screen axis, the depth and the vertical axis.
struct Terms {
    Extended Right = 0;
    Extended Depth = 0;
    Extended Up = 0;
};

// The scene's view, scale and image size, read once for a whole grid of points: the points are
// written into the scene, so a compiler could not keep these in registers across them otherwise.
//
// A point's rows are summed as ((x term + y term) + z term). A grid repeats its x and y values
// along its rows and columns, and a sample and its foot share both, so a grid works out each
// term and each (x term + y term) once and reuses it: the same operations on the same values,
// so every point is the same to the last bit.
class Projector {
public:
    explicit Projector(const SceneState& s) : Projector(s, s.ViewMatrix, s.Zoom) {}
    Projector(const SceneState& s, const TMatrix& view, Extended zoom)
        : c_(s.Center), scale_(s.Scale), m_(view), zoom_(zoom), shiftX_(s.ShiftX),
          shiftY_(s.ShiftY), perspective_(s.Perspective),
          eye_(static_cast<Extended>(s.GraphWidth) * EyeDistance), near_(imageLength(s, NearLimit)),
          focal_(imageLength(s, FocalLength)), halfWidth_(s.GraphWidth / 2),
          halfHeight_(s.GraphHeight / 2), low_(s.Center.z - s.Radius.z),
          high_(s.Center.z + s.Radius.z) {}

    [[nodiscard]] Terms OfX(Extended x) const { return termsOf((x - c_.x) * scale_.x, 0); }
    [[nodiscard]] Terms OfY(Extended y) const { return termsOf((y - c_.y) * scale_.y, 1); }
    [[nodiscard]] Terms OfZ(Extended z) const { return termsOf((z - c_.z) * scale_.z, 2); }

    [[nodiscard]] static Terms Sum(const Terms& p, const Terms& q) {
        return {p.Right + q.Right, p.Depth + q.Depth, p.Up + q.Up};
    }

    // a to the right, b upwards and d the depth, before the zoom; false behind or too near the
    // eye.
    bool place(Extended& a, Extended& b, Extended& d, Extended x, Extended y, Extended z) const {
        return place(a, b, d, Sum(Sum(OfX(x), OfY(y)), OfZ(z)));
    }

    bool place(Extended& a, Extended& b, Extended& d, const Terms& sum) const {
        a = sum.Right;
        d = sum.Depth;
        b = sum.Up;
        if (perspective_) {
            d = d + eye_;
            // Tested before dividing, so a depth of 0 never reaches the division.
            if (!(d > near_))
                return false;
            a = (a * focal_) / d;
            b = (b * focal_) / d;
        }
        return true;
    }

    bool point(TScreenPoint& P, Extended x, Extended y, Extended z) const {
        return point(P, Sum(Sum(OfX(x), OfY(y)), OfZ(z)));
    }

    bool point(TScreenPoint& P, const Terms& sum) const {
        Extended a = 0;
        Extended b = 0;
        Extended d = 0;
        if (!place(a, b, d, sum))
            return false;
        // A zoom of 1 and a shift of 0 are exact, so the unmagnified picture keeps every pixel.
        a = a * zoom_ + shiftX_;
        b = b * zoom_ + shiftY_;
        if (!roundable(a) || !roundable(b))
            return false;
        P.X = saturate(roundEven(a) + halfWidth_);
        P.Depth = d;
        P.Y = saturate(halfHeight_ - roundEven(b));
        return true;
    }

    // The sample whose x and y terms, summed, are xy, and whose z term is z.
    void sample(TProjPoint& Q, const Terms& xy, const Terms& z, bool defined,
                Extended height) const {
        point(Q.S, Sum(xy, z));
        Q.InRange = defined && low_ <= height && height <= high_;
    }

private:
    Terms termsOf(Extended t, int column) const {
        return {t * m_.m[0][column], t * m_.m[1][column], t * m_.m[2][column]};
    }

    const TVector c_;
    const TVector scale_;
    const TMatrix m_;
    const Extended zoom_;
    const Extended shiftX_;
    const Extended shiftY_;
    const bool perspective_;
    const Extended eye_;
    const Extended near_;
    const Extended focal_;
    const int32_t halfWidth_;
    const int32_t halfHeight_;
    const Extended low_;
    const Extended high_;
};

// The terms of the last coordinate asked for, worked out again only for another value: another
// bit pattern, since +0 and -0 compare equal and may give terms of different signs. An extended
// value is held in its first ten bytes; the rest is padding, which may hold anything.
class TermsOf {
public:
    static constexpr std::size_t ExtendedBytes = 10;

    const Terms& Get(const Projector& project, Terms (Projector::*of)(Extended) const, Extended v) {
        if (!known_ || std::memcmp(&v, &value_, ExtendedBytes) != 0) {
            terms_ = (project.*of)(v);
            value_ = v;
            known_ = true;
        }
        return terms_;
    }

private:
    bool known_ = false;
    Extended value_ = 0;
    Terms terms_;
};

// The point k/n of the way from o to e, per component: ((n - k)*o + k*e) / n.
TVector tickPoint(const TVector& o, const TVector& e, int32_t k, int32_t n) {
    const Extended rest = static_cast<Extended>(n - k);
    const Extended part = static_cast<Extended>(k);
    const Extended whole = static_cast<Extended>(n);
    return Vector((rest * o.x + part * e.x) / whole, (rest * o.y + part * e.y) / whole,
                  (rest * o.z + part * e.z) / whole);
}

void projectTicks(const Projector& project, TScreenPoint (&ticks)[10][3], const TVector& o,
                  const TVector (&ends)[3], int32_t n) {
    for (int a = 0; a < 3; ++a)
        project.point(ticks[0][a], o.x, o.y, o.z);
    for (int32_t k = 1; k <= n; ++k) {
        for (int a = 0; a < 3; ++a) {
            const TVector p = tickPoint(o, ends[a], k, n);
            project.point(ticks[k][a], p.x, p.y, p.z);
        }
    }
}

void projectGrid(SceneState& s, int g) {
    const Projector project(s);
    const int32_t n = gridDensity(s, g);
    // The definition set is drawn in the plane z = 0: each sample's foot.
    const Terms footZ = project.OfZ(0);
    TermsOf x;
    TermsOf y[GridSize];
    for (int32_t i = 0; i <= n; ++i) {
        for (int32_t j = 0; j <= n; ++j) {
            const TSample& sample = s.Samples[g][i][j];
            const Terms xy = Projector::Sum(x.Get(project, &Projector::OfX, sample.P.x),
                                            y[j].Get(project, &Projector::OfY, sample.P.y));
            project.sample(s.Points[g][i][j], xy, project.OfZ(sample.P.z), sample.Defined,
                           sample.P.z);
            project.sample(s.DefSetPoints[g][i][j], xy, footZ, sample.Defined, 0);
        }
    }
}

} // namespace

bool ProjectPoint(const SceneState& s, TScreenPoint& P, Extended x, Extended y, Extended z) {
    return Projector(s).point(P, x, y, z);
}

std::optional<ScreenOffset> unzoomedOffset(const SceneState& s, const TMatrix& view, Extended x,
                                           Extended y, Extended z) {
    ScreenOffset o;
    Extended depth = 0;
    if (!Projector(s, view, 1).place(o.Right, o.Up, depth, x, y, z))
        return std::nullopt;
    return o;
}

void ProjectAxes(SceneState& s) {
    // The sorted axes follow the render-mode base size whatever mode is shown.
    const int32_t n = s.Options.rr.BaseSize;
    if (n <= 0)
        return;
    // An empty graph has no scale to place the axis ends with; its ticks keep their values.
    if (s.Scale.x == 0 || s.Scale.y == 0 || s.Scale.z == 0)
        return;
    // The axes keep their length on screen whatever the zoom.
    const Extended length = imageLength(s, 10 * (n + 1)) / s.Zoom;
    const TVector c = s.Center;
    const TVector centerEnds[3] = {Vector(c.x + length / s.Scale.x, c.y, c.z),
                                   Vector(c.x, c.y + length / s.Scale.y, c.z),
                                   Vector(c.x, c.y, c.z + length / s.Scale.z)};
    const Projector project(s);
    projectTicks(project, s.AxisTicks, c, centerEnds, n);
    if (VecEqual(c, ZeroVector))
        return;
    const TVector originEnds[3] = {Vector(length / s.Scale.x, 0, 0),
                                   Vector(0, length / s.Scale.y, 0),
                                   Vector(0, 0, length / s.Scale.z)};
    projectTicks(project, s.OriginTicks, ZeroVector, originEnds, n);
}

void ProjectAll(SceneState& s) {
    ProjectAxes(s);
    projectGrid(s, RenderGrid);
    projectGrid(s, WireGrid);
}
