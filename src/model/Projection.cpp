#include "model/Projection.h"

#include "model/DoublePair.h"
#include "model/ImagePixels.h"
#include "model/RoundEven.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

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

ProjectionView viewOf(const SceneState& s, const TMatrix& matrix, Extended zoom) {
    ProjectionView v;
    v.Center = s.Center;
    v.Scale = s.Scale;
    v.Matrix = matrix;
    v.Zoom = zoom;
    v.ShiftX = s.ShiftX;
    v.ShiftY = s.ShiftY;
    v.Perspective = s.Perspective;
    v.Eye = static_cast<Extended>(s.GraphWidth) * EyeDistance;
    v.Near = imageLength(s, NearLimit);
    v.Focal = imageLength(s, FocalLength);
    v.HalfWidth = s.GraphWidth / 2;
    v.HalfHeight = s.GraphHeight / 2;
    v.Low = s.Center.z - s.Radius.z;
    v.High = s.Center.z + s.Radius.z;
    return v;
}

ProjectionView viewOf(const SceneState& s) {
    return viewOf(s, s.ViewMatrix, s.Zoom);
}

// How a projection holds the values of the view that it reads at every point: as they are, or
// as pairs of doubles (DoublePair), which a grid's loop loads far faster.
struct AsExtended {
    Extended V = 0;
    [[nodiscard]] static std::optional<AsExtended> Of(Extended v) { return AsExtended{v}; }
    [[nodiscard]] Extended operator()() const { return V; }
};

struct AsDoublePair {
    DoublePair Pair;
    [[nodiscard]] static std::optional<AsDoublePair> Of(Extended v) {
        const std::optional<DoublePair> pair = DoublePair::Of(v);
        if (!pair)
            return std::nullopt;
        return AsDoublePair{*pair};
    }
    [[nodiscard]] Extended operator()() const { return Pair.Value(); }
};

// The share of the coordinate t, already centred and scaled, in each row of the view matrix.
Terms termsOf(const TMatrix& matrix, Extended t, int column) {
    return {t * matrix.m[0][column], t * matrix.m[1][column], t * matrix.m[2][column]};
}

// The view, read once for a whole grid of points: the points are written into the scene, so a
// compiler could not keep its values in registers across them otherwise.
//
// A point's rows are summed as ((x term + y term) + z term). A grid repeats its x and y values
// along its rows and columns, and a sample and its foot share both, so a grid works out each
// term and each (x term + y term) once and reuses it: the same operations on the same values,
// so every point is the same to the last bit.
template <class Held> class Projector {
public:
    // None when a value that every point reads cannot be held as Held.
    static std::optional<Projector> Of(const ProjectionView& view) {
        Projector p(view);
        const auto hold = [](Held& place, Extended v) {
            const std::optional<Held> value = Held::Of(v);
            if (value)
                place = *value;
            return value.has_value();
        };
        const TMatrix& m = view.Matrix;
        if (!(hold(p.eye_, view.Eye) && hold(p.near_, view.Near) && hold(p.focal_, view.Focal) &&
              hold(p.zoom_, view.Zoom) && hold(p.shiftX_, view.ShiftX) &&
              hold(p.shiftY_, view.ShiftY) && hold(p.low_, view.Low) && hold(p.high_, view.High) &&
              hold(p.centerZ_, view.Center.z) && hold(p.scaleZ_, view.Scale.z) &&
              hold(p.columnZ_[0], m.m[0][2]) && hold(p.columnZ_[1], m.m[1][2]) &&
              hold(p.columnZ_[2], m.m[2][2])))
            return std::nullopt;
        // Worked out from the values just held, which are the view's own to the last bit.
        const Terms foot = p.OfZ(0);
        if (hold(p.foot_[0], foot.Right) && hold(p.foot_[1], foot.Depth) &&
            hold(p.foot_[2], foot.Up))
            return p;
        return std::nullopt;
    }

    [[nodiscard]] Terms OfX(Extended x) const {
        return termsOf(v_.Matrix, (x - v_.Center.x) * v_.Scale.x, 0);
    }
    [[nodiscard]] Terms OfY(Extended y) const {
        return termsOf(v_.Matrix, (y - v_.Center.y) * v_.Scale.y, 1);
    }
    [[nodiscard]] Terms OfZ(Extended z) const {
        const Extended t = (z - centerZ_()) * scaleZ_();
        return {t * columnZ_[0](), t * columnZ_[1](), t * columnZ_[2]()};
    }
    // The z terms of a foot, z = 0.
    [[nodiscard]] Terms FootZ() const { return {foot_[0](), foot_[1](), foot_[2]()}; }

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
        if (v_.Perspective) {
            d = d + eye_();
            // Tested before dividing, so a depth of 0 never reaches the division.
            if (!(d > near_()))
                return false;
            a = (a * focal_()) / d;
            b = (b * focal_()) / d;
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
        // A zoom of 1 and a shift of 0 are exact, so the unmagnified picture keeps every pixel,
        // and it need not work them out: they could only turn -0 into +0, which rounds alike.
        if (!unmagnified_) {
            a = a * zoom_() + shiftX_();
            b = b * zoom_() + shiftY_();
        }
        if (!roundable(a) || !roundable(b))
            return false;
        P.X = saturate(roundEven(a) + v_.HalfWidth);
        P.Depth = d;
        P.Y = saturate(v_.HalfHeight - roundEven(b));
        return true;
    }

    // The sample whose x and y terms, summed, are xy, and whose z term is z.
    void sample(TProjPoint& Q, const Terms& xy, const Terms& z, bool defined,
                Extended height) const {
        point(Q.S, Sum(xy, z));
        Q.InRange = defined && low_() <= height && height <= high_();
    }

private:
    explicit Projector(const ProjectionView& view)
        : v_(view), unmagnified_(view.Zoom == 1 && view.ShiftX == 0 && view.ShiftY == 0) {}

    ProjectionView v_;
    bool unmagnified_;
    Held eye_, near_, focal_, zoom_, shiftX_, shiftY_, low_, high_, centerZ_, scaleZ_;
    // The view matrix's column of z, and the z terms of a foot.
    Held columnZ_[3];
    Held foot_[3];
};

// The projection of single points and bounds, where loading the view's values costs nothing
// next to the rest.
using PlainProjector = Projector<AsExtended>;

PlainProjector plainProjector(const ProjectionView& view) {
    return *PlainProjector::Of(view);
}

// The terms of the last coordinate asked for, worked out again only for another value: another
// bit pattern, since +0 and -0 compare equal and may give terms of different signs. An extended
// value is held in its first ten bytes; the rest is padding, which may hold anything.
class TermsOf {
public:
    static constexpr std::size_t ExtendedBytes = 10;

    // v by reference: compared where it stands, and loaded only when it is new.
    template <class Project>
    const Terms& Get(const Project& project, Terms (Project::*of)(Extended) const,
                     const Extended& v) {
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

void projectTicks(const PlainProjector& project, TScreenPoint (&ticks)[10][3], const TVector& o,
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

template <class Held>
void projectGridWith(SceneState& s, int g, const Projector<Held>& project, int32_t n) {
    // The definition set is drawn in the plane z = 0: each sample's foot.
    const Terms footZ = project.FootZ();
    TermsOf x;
    TermsOf y[GridSize];
    for (int32_t i = 0; i <= n; ++i) {
        for (int32_t j = 0; j <= n; ++j) {
            const TSample& sample = s.Samples[g][i][j];
            const Terms xy =
                Projector<Held>::Sum(x.Get(project, &Projector<Held>::OfX, sample.P.x),
                                     y[j].Get(project, &Projector<Held>::OfY, sample.P.y));
            project.sample(s.Points[g][i][j], xy, project.OfZ(sample.P.z), sample.Defined,
                           sample.P.z);
            project.sample(s.DefSetPoints[g][i][j], xy, footZ, sample.Defined, 0);
        }
    }
}

void projectGrid(SceneState& s, int g, const ProjectionView& view, int32_t n) {
    if (const auto project = Projector<AsDoublePair>::Of(view))
        projectGridWith(s, g, *project, n);
    else
        projectGridWith(s, g, plainProjector(view), n);
}

// The least and the largest value of a quantity over a grid.
struct Span {
    Extended Low = 0;
    Extended High = 0;
};

Span spanOf(Extended p, Extended q) {
    return {std::min(p, q), std::max(p, q)};
}

Span operator+(Span p, Span q) {
    return {p.Low + q.Low, p.High + q.High};
}

Extended largestMagnitude(Span s) {
    return std::max(-s.Low, s.High);
}

// The least and the largest of values, and whether each is finite, kept in registers: the values
// of even and of odd places in two apart, so that no comparison waits for the one before.
class SpanScan {
public:
    explicit SpanScan(Extended first) : low_{first, first}, high_{first, first} {}

    void Add(int half, Extended v) {
        low_[half] = v < low_[half] ? v : low_[half];
        high_[half] = v > high_[half] ? v : high_[half];
        poison_ += v * 0;
    }

    [[nodiscard]] std::optional<Span> Result() const {
        // Stays 0 unless a value is infinite or not a number.
        if (!(poison_ == 0))
            return std::nullopt;
        return Span{std::min(low_[0], low_[1]), std::max(high_[0], high_[1])};
    }

private:
    Extended low_[2];
    Extended high_[2];
    Extended poison_ = 0;
};

// One coordinate over the samples of grid g up to density n; none when a value is not finite. A
// pass of its own for each coordinate keeps the extended values in registers.
std::optional<Span> coordinateSpan(const SceneState& s, int g, int32_t n,
                                   Extended TVector::*coordinate) {
    SpanScan scan(s.Samples[g][0][0].P.*coordinate);
    for (int32_t i = 0; i <= n; ++i) {
        const auto& row = s.Samples[g][i];
        int32_t j = 0;
        for (; j + 1 <= n; j += 2) {
            scan.Add(0, row[j].P.*coordinate);
            scan.Add(1, row[j + 1].P.*coordinate);
        }
        if (j <= n)
            scan.Add(0, row[j].P.*coordinate);
    }
    return scan.Result();
}

// x, y and z over the samples of grid g up to density n, z also over the feet (z = 0); none when
// a coordinate is not finite.
std::optional<std::array<Span, 3>> sampleBox(const SceneState& s, int g, int32_t n) {
    const std::optional<Span> x = coordinateSpan(s, g, n, &TVector::x);
    const std::optional<Span> y = coordinateSpan(s, g, n, &TVector::y);
    const std::optional<Span> z = coordinateSpan(s, g, n, &TVector::z);
    if (!x || !y || !z)
        return std::nullopt;
    return std::array<Span, 3>{*x, *y,
                               Span{std::min(z->Low, Extended(0)), std::max(z->High, Extended(0))}};
}

// The terms of one coordinate over its span: rounding never turns a larger operand into a
// smaller result, so the terms at the ends of the span bound the terms of every value in it. None
// when a term is not finite, which a huge scale or centre can make of finite samples.
std::optional<std::array<Span, 3>>
termSpans(const PlainProjector& project, Terms (PlainProjector::*of)(Extended) const, Span values) {
    const Terms low = (project.*of)(values.Low);
    const Terms high = (project.*of)(values.High);
    for (Extended term : {low.Right, low.Depth, low.Up, high.Right, high.Depth, high.Up})
        if (!std::isfinite(term))
            return std::nullopt;
    return std::array<Span, 3>{spanOf(low.Right, high.Right), spanOf(low.Depth, high.Depth),
                               spanOf(low.Up, high.Up)};
}

// Whether every point and foot of grid g up to density n is projected under the view, none left
// as it was: then what the grid holds after this view depends on this view alone. The bounds are
// worked out with the projection's own operations, in its order, over the box around the
// samples; each operation is monotone in its operands, so they bound every point. Half the
// rounding limit leaves room to spare.
bool projectsWhole(const SceneState& s, int g, int32_t n, const ProjectionView& view) {
    const std::optional<std::array<Span, 3>> box = sampleBox(s, g, n);
    if (!box)
        return false;
    const PlainProjector project = plainProjector(view);
    const auto x = termSpans(project, &PlainProjector::OfX, (*box)[0]);
    const auto y = termSpans(project, &PlainProjector::OfY, (*box)[1]);
    const auto z = termSpans(project, &PlainProjector::OfZ, (*box)[2]);
    if (!x || !y || !z)
        return false;
    Extended right = largestMagnitude(((*x)[0] + (*y)[0]) + (*z)[0]);
    const Span depth = ((*x)[1] + (*y)[1]) + (*z)[1];
    Extended up = largestMagnitude(((*x)[2] + (*y)[2]) + (*z)[2]);
    if (view.Perspective) {
        const Extended nearest = depth.Low + view.Eye;
        if (!(nearest > view.Near))
            return false;
        right = (right * std::fabs(view.Focal)) / nearest;
        up = (up * std::fabs(view.Focal)) / nearest;
    }
    const Extended zoom = std::fabs(view.Zoom);
    return right * zoom + std::fabs(view.ShiftX) < RoundLimit / 2 &&
           up * zoom + std::fabs(view.ShiftY) < RoundLimit / 2;
}

bool drawsGrid(const SceneState& s, int g) {
    return s.DrawMode == (g == RenderGrid ? DrawingMode::Render : DrawingMode::Wireframe);
}

} // namespace

bool ProjectPoint(const SceneState& s, TScreenPoint& P, Extended x, Extended y, Extended z) {
    return plainProjector(viewOf(s)).point(P, x, y, z);
}

std::optional<ScreenOffset> unzoomedOffset(const SceneState& s, const TMatrix& view, Extended x,
                                           Extended y, Extended z) {
    ScreenOffset o;
    Extended depth = 0;
    if (!plainProjector(viewOf(s, view, 1)).place(o.Right, o.Up, depth, x, y, z))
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
    const PlainProjector project = plainProjector(viewOf(s));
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
    const ProjectionView view = viewOf(s);
    for (int g : {RenderGrid, WireGrid}) {
        const int32_t n = gridDensity(s, g);
        // A grid the mode does not draw waits until it is needed, when waiting changes none of
        // its points: a point that cannot be projected keeps the place it had, which would be
        // the place of an older view had the views between been skipped.
        if (!drawsGrid(s, g) && projectsWhole(s, g, n, view)) {
            s.Deferred[g] = DeferredGrid{view, n};
            continue;
        }
        projectDeferredGrid(s, g);
        projectGrid(s, g, view, n);
    }
}

void projectDeferredGrid(SceneState& s, int g) {
    if (!s.Deferred[g])
        return;
    const DeferredGrid due = *s.Deferred[g];
    s.Deferred[g].reset();
    projectGrid(s, g, due.View, due.Density);
}
