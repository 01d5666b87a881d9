#include "model/Projection.h"

#include "SceneFixtures.h"
#include "expr/NameTables.h"
#include "model/Sampling.h"

#include <cfenv>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>

namespace {

constexpr int32_t Int32Max = std::numeric_limits<int32_t>::max();
constexpr int32_t Int32Min = std::numeric_limits<int32_t>::min();

struct ProjectionCase {
    const char* name;
    bool perspective;
    Extended x, y, z;
    int32_t X, Y;
    Extended depth;
};

TEST(ProjectPoint, MapsModelPointsToPixels) {
    const Extended eye = 568 * 0.55L; // 312.4
    const ProjectionCase cases[] = {
        {"parallel, right and up", false, 1, 0, 0.5L, 384, 99, 0},
        {"parallel, away from the viewer", false, 0, 2, 0, 284, 149, 200},
        {"perspective, the center", true, 0, 0, 0, 284, 149, eye},
        {"perspective, one unit right", true, 1, 0, 0, 366, 149, eye},
    };
    for (const ProjectionCase& c : cases) {
        auto s = makeScene(c.perspective);
        TScreenPoint p;
        ASSERT_TRUE(ProjectPoint(*s, p, c.x, c.y, c.z)) << c.name;
        EXPECT_EQ(p.X, c.X) << c.name;
        EXPECT_EQ(p.Y, c.Y) << c.name;
        EXPECT_EQ(p.Depth, c.depth) << c.name;
    }
}

TEST(ProjectPoint, MeasuresFromTheCenterOfTheDefinitionSet) {
    auto s = makeScene(false);
    s->Center = Vector(1, 2, 3);
    TScreenPoint p;
    ASSERT_TRUE(ProjectPoint(*s, p, 2, 2, 3.5L));
    EXPECT_EQ(p.X, 384);
    EXPECT_EQ(p.Y, 99);
}

TEST(ProjectPoint, PointsAtTheNearLimitAreNotProjected) {
    auto s = makeScene(true);
    s->Scale = Vector(1, 1, 1);
    // A y that puts the depth after the eye offset at exactly 50.
    const Extended eye = 568 * 0.55L;
    const Extended y = 50 - eye;
    ASSERT_EQ(y + eye, 50);
    TScreenPoint p = untouchedPoint();
    EXPECT_FALSE(ProjectPoint(*s, p, 1, y, 1));
    EXPECT_TRUE(samePoint(p, untouchedPoint()));
    EXPECT_FALSE(ProjectPoint(*s, p, 1, -eye, 1)) << "depth 0 must not reach the division";
    EXPECT_TRUE(samePoint(p, untouchedPoint()));
    EXPECT_TRUE(ProjectPoint(*s, p, 0, std::nextafter(y, 0.0L), 0));
    EXPECT_EQ(p.X, 284);
}

TEST(ProjectPoint, RoundsHalvesToEven) {
    struct Row {
        const char* name;
        Extended x, z;
        int32_t X, Y;
    };
    const Row rows[] = {
        {"0.5", 0.5L, 0.5L, 284, 149},    {"1.5", 1.5L, 1.5L, 286, 147},
        {"2.5", 2.5L, 2.5L, 286, 147},    {"-0.5", -0.5L, -0.5L, 284, 149},
        {"-1.5", -1.5L, -1.5L, 282, 151}, {"just above 0.5", 0.5000001L, 0.5000001L, 285, 148},
    };
    auto s = makeScene(false);
    s->Scale = Vector(1, 1, 1);
    for (const Row& r : rows) {
        TScreenPoint p;
        ASSERT_TRUE(ProjectPoint(*s, p, r.x, 0, r.z)) << r.name;
        EXPECT_EQ(p.X, r.X) << r.name;
        EXPECT_EQ(p.Y, r.Y) << r.name;
    }
}

TEST(ProjectPoint, UsesIntegerHalvesOfAnOddImage) {
    auto s = makeScene(false);
    s->GraphWidth = 567;
    s->GraphHeight = 297;
    TScreenPoint p;
    ASSERT_TRUE(ProjectPoint(*s, p, 0, 0, 0));
    EXPECT_EQ(p.X, 283);
    EXPECT_EQ(p.Y, 148);
}

// A coordinate is rounded to whole pixels only strictly within +-4e18 (so never NaN).
TEST(ProjectPoint, RoundsOnlyWithinStrictBounds) {
    const struct {
        const char* name;
        Extended x;
        bool projected;
    } rows[] = {
        {"zero", 0, true},
        {"just below the upper bound", std::nextafter(4e18L, 0.0L), true},
        {"just above the lower bound", std::nextafter(-4e18L, 0.0L), true},
        {"upper bound", 4e18L, false},
        {"lower bound", -4e18L, false},
        {"NaN", std::numeric_limits<Extended>::quiet_NaN(), false},
        {"infinity", std::numeric_limits<Extended>::infinity(), false},
    };
    auto s = makeScene(false);
    s->Scale = Vector(1, 1, 1);
    for (const auto& r : rows) {
        TScreenPoint p;
        EXPECT_EQ(ProjectPoint(*s, p, r.x, 0, 0), r.projected) << r.name;
    }
}

TEST(ProjectPoint, CoordinatesBeyondRoundingAreNotProjected) {
    auto s = makeScene(false);
    s->Scale = Vector(1, 1, 1);
    TScreenPoint p = untouchedPoint();
    EXPECT_FALSE(ProjectPoint(*s, p, 4e18L, 0, 0));
    EXPECT_FALSE(ProjectPoint(*s, p, 0, 0, -5e18L));
    EXPECT_FALSE(ProjectPoint(*s, p, std::numeric_limits<Extended>::quiet_NaN(), 0, 0));
    EXPECT_TRUE(samePoint(p, untouchedPoint()));
}

// Far-off points keep their direction on screen instead of wrapping to the other side.
TEST(ProjectPoint, SaturatesBeyondThe32BitRange) {
    struct Row {
        const char* name;
        Extended x, z;
        int32_t X, Y;
    };
    const Row rows[] = {
        {"last X that fits", 2147483647.0L - 284, 0, Int32Max, 149},
        {"one beyond it", 2147483648.0L - 284, 0, Int32Max, 149},
        {"far right", 3e18L, 0, Int32Max, 149},
        {"far left", -3e18L, 0, Int32Min, 149},
        {"far up", 0, 3e18L, 284, Int32Min},
        {"far down", 0, -3e18L, 284, Int32Max},
    };
    auto s = makeScene(false);
    s->Scale = Vector(1, 1, 1);
    for (const Row& r : rows) {
        TScreenPoint p;
        ASSERT_TRUE(ProjectPoint(*s, p, r.x, 0, r.z)) << r.name;
        EXPECT_EQ(p.X, r.X) << r.name;
        EXPECT_EQ(p.Y, r.Y) << r.name;
    }
}

// The three preset views: which model axis runs right, which up, which towards the viewer.
TEST(ProjectPoint, FollowsTheViewMatrix) {
    struct Row {
        const char* name;
        int32_t tilt, turn;
        TVector right, up, towardsViewer;
    };
    const Row rows[] = {
        {"XY from above", -90, 0, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {"YZ", 0, 90, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
        {"XZ", 0, 0, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
    };
    for (const Row& r : rows) {
        auto s = makeScene(false);
        s->Tilt = r.tilt;
        s->Turn = r.turn;
        rebuildViewMatrix(*s);
        TScreenPoint p;
        ASSERT_TRUE(ProjectPoint(*s, p, r.right.x, r.right.y, r.right.z)) << r.name;
        EXPECT_EQ(p.X, 384) << r.name;
        EXPECT_EQ(p.Y, 149) << r.name;
        ASSERT_TRUE(ProjectPoint(*s, p, r.up.x, r.up.y, r.up.z)) << r.name;
        EXPECT_EQ(p.X, 284) << r.name;
        EXPECT_EQ(p.Y, 49) << r.name;
        const TVector& t = r.towardsViewer;
        ASSERT_TRUE(ProjectPoint(*s, p, t.x, t.y, t.z)) << r.name;
        EXPECT_NEAR(static_cast<double>(p.Depth), -100, 1e-12) << r.name;
    }
}

// A grid point is in range when its sample has a value within the z range of the definition set.
TEST(ProjectAll, InRangeNeedsADefinedValueWithinTheZRange) {
    struct Row {
        const char* name;
        bool defined;
        Extended z;
        bool inRange;
    };
    const Row rows[] = {
        {"lower bound", true, 4, true},
        {"upper bound", true, 6, true},
        {"inside", true, 5.5L, true},
        {"just above", true, std::nextafter(6.0L, 7.0L), false},
        {"just below", true, std::nextafter(4.0L, 3.0L), false},
        {"undefined inside", false, 5, false},
    };
    auto s = makeScene(false);
    s->Center = Vector(0, 0, 5);
    s->Radius = Vector(1, 1, 1);
    for (const Row& r : rows) {
        s->Samples[RenderGrid][0][0] = TSample{r.defined, Vector(0, 0, r.z)};
        s->Points[RenderGrid][0][0].S = untouchedPoint();
        ProjectAll(*s);
        const TProjPoint& q = s->Points[RenderGrid][0][0];
        EXPECT_FALSE(samePoint(q.S, untouchedPoint())) << r.name;
        EXPECT_EQ(q.InRange, r.inRange) << r.name;
    }
}

TEST(ProjectAll, SetsInRangeAlsoWhenTheProjectionFails) {
    auto s = makeScene(true);
    // 4 units towards the viewer is 400 pixels, beyond the eye at 312.4.
    s->Samples[RenderGrid][0][0] = TSample{true, Vector(0, -4, 0)};
    s->Points[RenderGrid][0][0].S = untouchedPoint();
    ProjectAll(*s);
    const TProjPoint& q = s->Points[RenderGrid][0][0];
    EXPECT_TRUE(q.InRange);
    EXPECT_TRUE(samePoint(q.S, untouchedPoint()));
}

void fillTicks(TScreenPoint (&ticks)[10][3]) {
    for (auto& row : ticks)
        for (TScreenPoint& t : row)
            t = untouchedPoint();
}

TEST(ProjectAxes, BaseSizeOneGivesCenterAndEnds) {
    auto s = makeScene(false);
    s->Options.rr.BaseSize = 1;
    fillTicks(s->OriginTicks);
    ProjectAxes(*s);
    for (int a = 0; a < 3; ++a) {
        EXPECT_EQ(s->AxisTicks[0][a].X, 284) << "axis " << a;
        EXPECT_EQ(s->AxisTicks[0][a].Y, 149) << "axis " << a;
    }
    EXPECT_EQ(s->AxisTicks[1][0].X, 304);
    EXPECT_NEAR(static_cast<double>(s->AxisTicks[1][1].Depth), 20, 1e-15);
    EXPECT_EQ(s->AxisTicks[1][2].Y, 129);
    EXPECT_TRUE(samePoint(s->AxisTicks[2][0], TScreenPoint{})) << "beyond the base size";
    EXPECT_TRUE(samePoint(s->OriginTicks[0][0], untouchedPoint())) << "center at the origin";
}

TEST(ProjectAxes, TicksDivideBothCrossesEvenly) {
    auto s = makeScene(false);
    s->Options.rr.BaseSize = 5;
    s->Center = Vector(0.5L, 0, 0);
    ProjectAxes(*s);
    // 60 pixels per axis in 5 steps of 12, from the center and from the origin 50 pixels left.
    for (int k = 0; k <= 5; ++k) {
        EXPECT_EQ(s->AxisTicks[k][0].X, 284 + 12 * k) << "center cross, tick " << k;
        EXPECT_EQ(s->OriginTicks[k][0].X, 234 + 12 * k) << "origin cross, tick " << k;
        EXPECT_EQ(s->OriginTicks[k][2].Y, 149 - 12 * k) << "origin z, tick " << k;
    }
}

TEST(ProjectAxes, BaseSizeZeroTouchesNoTick) {
    auto s = makeScene(false);
    s->Options.rr.BaseSize = 0;
    s->Center = Vector(1, 1, 1);
    fillTicks(s->AxisTicks);
    fillTicks(s->OriginTicks);
    ProjectAxes(*s);
    EXPECT_TRUE(samePoint(s->AxisTicks[0][0], untouchedPoint()));
    EXPECT_TRUE(samePoint(s->OriginTicks[0][0], untouchedPoint()));
}

TEST(ProjectAll, DefinitionSetLiesInThePlaneZ0) {
    auto s = makeScene(false);
    s->Options.rr.GrdDns = 10;
    s->Options.wf.GrdDns = 10;
    s->Samples[0][2][3] = TSample{true, Vector(0.5L, 0, 0.75L)};
    ProjectAll(*s);
    EXPECT_EQ(s->Points[0][2][3].S.Y, 149 - 75);
    EXPECT_EQ(s->DefSetPoints[0][2][3].S.Y, 149);
    EXPECT_EQ(s->DefSetPoints[0][2][3].S.X, 334);
    EXPECT_TRUE(s->DefSetPoints[0][2][3].InRange);

    s->Center = Vector(0, 0, 5);
    ProjectAll(*s);
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 10; ++j)
            ASSERT_FALSE(s->DefSetPoints[0][i][j].InRange) << i << "," << j;
}

bool sameBits(Extended a, Extended b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

// A grid shares the work of points with the same x or the same y, and of a sample and its foot;
// each point must still be what projecting its sample alone gives, to the last bit. The grid
// has rows and columns of one value, values that change inside a row, +0 beside -0, undefined
// samples and points behind the eye, in a turned, zoomed and shifted perspective view.
TEST(ProjectAll, EveryGridPointIsItsSampleProjectedAlone) {
    auto s = makeScene(true);
    s->Tilt = -35;
    s->Turn = 47;
    rebuildViewMatrix(*s);
    s->Zoom = 1.7L;
    s->ShiftX = 13.25L;
    s->ShiftY = -7.5L;
    s->Center = Vector(0.25L, 0, 0.5L);
    const int32_t n = 12;
    s->Options.rr.GrdDns = n;
    s->Options.wf.GrdDns = n;
    for (int g = 0; g < 2; ++g)
        for (int32_t i = 0; i <= n; ++i)
            for (int32_t j = 0; j <= n; ++j) {
                Extended x = (i - n / 2) / Extended(4);
                Extended y = (j - n / 2) / Extended(5);
                if (i == n / 2 && j % 2 == 1)
                    x = -0.0L;
                if (j == 3)
                    y = i % 2 == 0 ? 0.0L : -0.0L;
                if (i == 2)
                    x += j / Extended(1000);
                const Extended z = i == 9 && j == 4 ? -30 : std::sin(x * 3 + y) / 2;
                s->Samples[g][i][j] = TSample{(i + j) % 7 != 0, Vector(x, y, z)};
                s->Points[g][i][j].S = untouchedPoint();
                s->DefSetPoints[g][i][j].S = untouchedPoint();
            }
    ProjectAll(*s);
    // The grid render mode does not draw may have been left for later.
    projectDeferredGrid(*s, WireGrid);
    for (int g = 0; g < 2; ++g)
        for (int32_t i = 0; i <= n; ++i)
            for (int32_t j = 0; j <= n; ++j) {
                const TVector& p = s->Samples[g][i][j].P;
                TScreenPoint alone = untouchedPoint();
                TScreenPoint foot = untouchedPoint();
                ProjectPoint(*s, alone, p.x, p.y, p.z);
                ProjectPoint(*s, foot, p.x, p.y, 0);
                const TScreenPoint& q = s->Points[g][i][j].S;
                const TScreenPoint& f = s->DefSetPoints[g][i][j].S;
                ASSERT_TRUE(q.X == alone.X && q.Y == alone.Y && sameBits(q.Depth, alone.Depth))
                    << "grid " << g << " point " << i << "," << j;
                ASSERT_TRUE(f.X == foot.X && f.Y == foot.Y && sameBits(f.Depth, foot.Depth))
                    << "grid " << g << " foot " << i << "," << j;
            }
}

// The wireframe grid as projecting it at every frame leaves it: each point and foot projected
// alone, a point that cannot be projected left where the last view that could put it.
class EveryFrameGrid {
public:
    void Project(const SceneState& s, int32_t n) {
        for (int32_t i = 0; i <= n; ++i)
            for (int32_t j = 0; j <= n; ++j) {
                const TSample& sample = s.Samples[WireGrid][i][j];
                const TVector& p = sample.P;
                const auto inRange = [&](Extended z) {
                    return sample.Defined && s.Center.z - s.Radius.z <= z &&
                           z <= s.Center.z + s.Radius.z;
                };
                ProjectPoint(s, points_[i][j].S, p.x, p.y, p.z);
                points_[i][j].InRange = inRange(p.z);
                ProjectPoint(s, feet_[i][j].S, p.x, p.y, 0);
                feet_[i][j].InRange = inRange(0);
            }
    }

    // The first point of the scene's wireframe grid that differs, or none.
    std::string Unlike(const SceneState& s, int32_t n) const {
        for (int32_t i = 0; i <= n; ++i)
            for (int32_t j = 0; j <= n; ++j)
                for (bool foot : {false, true}) {
                    const TProjPoint& q = (foot ? s.DefSetPoints : s.Points)[WireGrid][i][j];
                    const TProjPoint& r = (foot ? feet_ : points_)[i][j];
                    if (q.InRange != r.InRange || q.S.X != r.S.X || q.S.Y != r.S.Y ||
                        !sameBits(q.S.Depth, r.S.Depth))
                        return (foot ? "foot " : "point ") + std::to_string(i) + "," +
                               std::to_string(j);
                }
        return {};
    }

private:
    TProjPoint points_[GridSize][GridSize] = {};
    TProjPoint feet_[GridSize][GridSize] = {};
};

// Render mode leaves the wireframe grid for later while every point of it could be projected.
// Turned on edge, the corners of x*y*9 (out of the z range, but still projected) fall behind the
// eye and keep their places: the places of the view before, whether the grid waited there or
// not, and of the samples of then when the grid was sampled again since. Whenever wireframe
// drawing is chosen, the grid is what projecting it at every frame would have made.
TEST(ProjectAll, AGridLeftForLaterEndsAsIfProjectedAtEveryFrame) {
    auto s = makeScene(true);
    s->Eq = surfaceEquation();
    s->Eq.SetText("x*y*9");
    const int32_t n = 6;
    s->Options.wf.GrdDns = n;
    s->Options.rr.GrdDns = n;
    SampleGrids(*s);
    auto reference = std::make_unique<EveryFrameGrid>();
    const struct {
        int32_t tilt, turn;
        const char* resample;
        bool waits;
        bool check;
    } views[] = {{0, 0, nullptr, true, false},    {90, 0, nullptr, false, true},
                 {0, 30, nullptr, true, false},   {0, 60, nullptr, true, false},
                 {90, 45, "x*y*7", false, true},  {20, 10, nullptr, false, false},
                 {-90, 20, nullptr, false, true}, {0, 0, "x-y", true, true}};
    for (const auto& view : views) {
        if (view.resample != nullptr) {
            s->Eq.SetText(view.resample);
            SampleWireGrid(*s);
        }
        s->Tilt = view.tilt;
        s->Turn = view.turn;
        rebuildViewMatrix(*s);
        ProjectAll(*s);
        reference->Project(*s, n);
        const std::string name = std::to_string(view.tilt) + "/" + std::to_string(view.turn);
        EXPECT_EQ(s->Deferred[WireGrid].has_value(), view.waits) << name;
        if (!view.check)
            continue;
        SetViewMode(*s, s->ViewParts, DrawingMode::Wireframe, true);
        EXPECT_FALSE(s->Deferred[WireGrid]) << name;
        EXPECT_EQ(reference->Unlike(*s, n), "") << name;
        SetViewMode(*s, s->ViewParts, DrawingMode::Render, true);
    }
}

// Values that leave no bound on where the grid's points go, or a bound beyond what can be
// projected: each is projected at once, and the grid stays what every frame makes of it. Samples
// change as sampling changes them, after the grid is brought up to date.
TEST(ProjectAll, AGridWithoutBoundsIsNotLeftForLater) {
    const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    const Extended inf = std::numeric_limits<Extended>::infinity();
    const struct {
        const char* name;
        void (*change)(SceneState&, Extended, Extended);
    } rows[] = {
        {"sample not a number",
         [](SceneState& s, Extended nan, Extended) {
             projectDeferredGrid(s, WireGrid);
             s.Samples[WireGrid][2][3].P.z = nan;
         }},
        {"infinite sample",
         [](SceneState& s, Extended, Extended inf) {
             projectDeferredGrid(s, WireGrid);
             s.Samples[WireGrid][1][1].P.x = -inf;
         }},
        {"a sample far off at an odd place",
         [](SceneState& s, Extended, Extended) {
             projectDeferredGrid(s, WireGrid);
             s.Samples[WireGrid][1][3].P.y = -1e30L;
         }},
        {"a sample far off in the last column",
         [](SceneState& s, Extended, Extended) {
             projectDeferredGrid(s, WireGrid);
             s.Samples[WireGrid][2][4].P.y = -1e30L;
         }},
        {"huge scale", [](SceneState& s, Extended, Extended) { s.Scale.y = 1e4900L; }},
        {"y terms beyond the range at one end, parallel",
         [](SceneState& s, Extended, Extended) {
             s.Perspective = false;
             s.Scale.y = 1e4932L;
             s.Center.y = -0.5L;
         }},
        {"centre beyond the range, parallel",
         [](SceneState& s, Extended, Extended) {
             s.Perspective = false;
             s.Center.x = -1.1e4932L;
         }},
        {"huge centre", [](SceneState& s, Extended, Extended) { s.Center.x = 1e4930L; }},
        {"zoom not a number", [](SceneState& s, Extended nan, Extended) { s.Zoom = nan; }},
        {"huge zoom", [](SceneState& s, Extended, Extended) { s.Zoom = 1e30L; }},
        {"infinite shift", [](SceneState& s, Extended, Extended inf) { s.ShiftY = inf; }},
    };
    for (const auto& row : rows) {
        auto s = makeScene(true);
        const int32_t n = 4;
        s->Options.wf.GrdDns = n;
        for (int32_t i = 0; i <= n; ++i)
            for (int32_t j = 0; j <= n; ++j)
                s->Samples[WireGrid][i][j] =
                    TSample{true, Vector(i / 2.0L - 1, j / 2.0L - 1, (i - j) / 8.0L)};
        auto reference = std::make_unique<EveryFrameGrid>();
        ProjectAll(*s);
        reference->Project(*s, n);
        ASSERT_TRUE(s->Deferred[WireGrid]) << row.name;
        row.change(*s, nan, inf);
        ProjectAll(*s);
        reference->Project(*s, n);
        EXPECT_FALSE(s->Deferred[WireGrid]) << row.name;
        EXPECT_EQ(reference->Unlike(*s, n), "") << row.name;
    }
}

TEST(ProjectAll, EmptyGraphProjectsWithoutDividingByZero) {
    for (bool perspective : {false, true}) {
        auto s = makeScene(perspective);
        s->GraphWidth = 0;
        s->GraphHeight = 0;
        s->Center = Vector(1, 1, 1);
        UpdateScale(*s);
        std::feclearexcept(FE_ALL_EXCEPT);
        ProjectAll(*s);
        EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO)) << "perspective " << perspective;
    }
}

} // namespace
