/*
 * Checks that sampling fills the render grid, Samples[0], and the wireframe grid, Samples[1], with
 * the right points, values and definedness, and that hasAnyValue reads only the grids in force.
 * Tests build a scene through sceneWith, adjust its set or densities, sample it and inspect the
 * result. The name table and the random sequence are shared beyond one scene, so tests that use
 * "#" seed first, and the comparison with pointByPoint takes its snapshots at matching moments.
 * Planted Marker samples show which points a call left alone.
 */
#include "model/Sampling.h"

#include "expr/NameTables.h"
#include "expr/Random.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<SceneState> sceneWith(const char* equation) {
    auto s = std::make_unique<SceneState>();
    s->Eq = surfaceEquation();
    s->Eq.SetText(equation);
    return s;
}

// The coordinates are exact in binary, so == is dependable on them, and x and y lie far outside
// the sets sampled here.
constexpr TSample Marker{true, {123.25L, -456.5L, 789.75L}};

bool isMarker(const TSample& p) {
    return p.Defined && p.P.x == Marker.P.x && p.P.y == Marker.P.y && p.P.z == Marker.P.z;
}

// The first index steps x and the second y. With the set -1 to 1 and 30 steps, index 15 gives 2 *
// 15 / 30 - 1 = 0, so ends and middle compare exactly.
TEST(SampleRenderGrid, GridRunsFromEndToEndOfTheSet) {
    auto s = sceneWith("1");
    SampleRenderGrid(*s);
    const auto& grid = s->Samples[0];
    for (int k = 0; k <= 30; k += 10) {
        EXPECT_EQ(grid[0][k].P.x, -1) << "first row, column " << k;
        EXPECT_EQ(grid[15][k].P.x, 0) << "middle row, column " << k;
        EXPECT_EQ(grid[30][k].P.x, 1) << "last row, column " << k;
        EXPECT_EQ(grid[k][0].P.y, -1) << "first column, row " << k;
        EXPECT_EQ(grid[k][15].P.y, 0) << "middle column, row " << k;
        EXPECT_EQ(grid[k][30].P.y, 1) << "last column, row " << k;
    }
}

// Each axis runs from centre minus radius to centre plus radius in 10 steps: x from 0.5 to 1.5 by
// 0.1, y from -5 to 1 by 0.6.
TEST(SampleWireGrid, SpacingFollowsEachRadius) {
    auto s = sceneWith("1");
    s->Center = Vector(1, -2, 0);
    s->Radius = Vector(0.5L, 3, 1);
    s->Options.wf.GrdDns = 10;
    SampleWireGrid(*s);
    const auto& grid = s->Samples[1];
    EXPECT_EQ(grid[0][0].P.x, 0.5L);
    EXPECT_EQ(grid[10][0].P.x, 1.5L);
    EXPECT_EQ(grid[0][0].P.y, -5);
    EXPECT_EQ(grid[0][10].P.y, 1);
    // The difference is taken in extended precision and then narrowed. Doubles near 0.1 lie about
    // 1.4e-17 apart, so a tolerance of 1e-18 demands the very double of the literal.
    EXPECT_NEAR(static_cast<double>(grid[4][0].P.x - grid[3][0].P.x), 0.1, 1e-18);
    EXPECT_NEAR(static_cast<double>(grid[0][4].P.y - grid[0][3].P.y), 0.6, 1e-18);
}

TEST(SampleRenderGrid, StoresTheValueAtEachPoint) {
    auto s = sceneWith("x*y+2");
    SampleRenderGrid(*s);
    for (int i = 0; i <= 30; i += 7) {
        for (int j = 0; j <= 30; j += 5) {
            const TSample& p = s->Samples[0][i][j];
            EXPECT_TRUE(p.Defined) << i << "," << j;
            EXPECT_EQ(p.P.z, p.P.x * p.P.y + 2) << i << "," << j;
        }
    }
}

TEST(SampleRenderGrid, PointsWithoutAValueAreUndefinedWithZ0) {
    // Row 3 has x = -0.8; row 25 has x of about 0.667, where the value is about 4.59. The added 5
    // shows that a fault zeroes the whole result: losing only the logarithm would leave 5.
    auto s = sceneWith("ln(x)+5");
    SampleRenderGrid(*s);
    for (int j = 0; j <= 30; j += 6) {
        EXPECT_FALSE(s->Samples[0][3][j].Defined) << "x < 0, column " << j;
        EXPECT_EQ(s->Samples[0][3][j].P.z, 0) << "x < 0, column " << j;
        EXPECT_TRUE(s->Samples[0][25][j].Defined) << "x > 0, column " << j;
        EXPECT_GT(s->Samples[0][25][j].P.z, 4) << "x > 0, column " << j;
    }
}

TEST(SampleGrids, LeavesPointsBeyondTheDensity) {
    auto s = sceneWith("x");
    // A grid of density n uses the indices 0 to n. The default densities are 30 and 20, so 31 and
    // 21 are the first indices outside.
    s->Samples[0][31][0] = Marker;
    s->Samples[0][0][31] = Marker;
    s->Samples[1][21][21] = Marker;
    s->Samples[1][99][3] = Marker;
    SampleGrids(*s);
    EXPECT_TRUE(isMarker(s->Samples[0][31][0]));
    EXPECT_TRUE(isMarker(s->Samples[0][0][31]));
    EXPECT_TRUE(isMarker(s->Samples[1][21][21]));
    EXPECT_TRUE(isMarker(s->Samples[1][99][3]));
    EXPECT_EQ(s->Samples[1][20][20].P.z, 1);
}

TEST(ResampleCurrent, SamplesTheDrawnGridAndMarksTheOther) {
    struct Row {
        const char* name;
        DrawingMode mode;
        // Indices into Samples: the grid that must be overwritten and the one that must keep its
        // marker.
        int sampled, left;
        bool renderStale, wireStale;
    };
    const Row rows[] = {
        {"render", DrawingMode::Render, 0, 1, false, true},
        {"wireframe", DrawingMode::Wireframe, 1, 0, true, false},
        {"no surface", DrawingMode::None, 1, 0, true, false},
    };
    for (const Row& r : rows) {
        auto s = sceneWith("y");
        s->DrawMode = r.mode;
        s->Samples[0][5][5] = Marker;
        s->Samples[1][5][5] = Marker;
        ResampleCurrent(*s);
        EXPECT_FALSE(isMarker(s->Samples[r.sampled][5][5])) << r.name;
        EXPECT_TRUE(isMarker(s->Samples[r.left][5][5])) << r.name;
        EXPECT_EQ(s->RenderGridStale, r.renderStale) << r.name;
        EXPECT_EQ(s->WireGridStale, r.wireStale) << r.name;
    }
}

// Every evaluation of "#" draws the next random number, so the grid shows the order in which
// its points were evaluated: rows of x outside, y inside.
TEST(SampleWireGrid, EvaluatesInRowOrder) {
    auto s = sceneWith("#");
    seedRandomValue(2024);
    SampleWireGrid(*s);
    // Reseeding replays the same sequence. One draw too many would shift the later values, so the
    // loop stops at the first mismatch.
    seedRandomValue(2024);
    for (int i = 0; i <= 20; ++i)
        for (int j = 0; j <= 20; ++j)
            ASSERT_EQ(s->Samples[1][i][j].P.z, RandomValue()) << i << "," << j;
}

// A refused text evaluates to 0 and leaves the warning of the last evaluation that ran, so the
// whole grid takes that point's definedness.
TEST(SampleRenderGrid, RefusedTextKeepsTheLastWarning) {
    // x - 2 is negative over the whole set, so the first sampling ends with a warning for the
    // refused text to inherit.
    auto s = sceneWith("ln(x-2)");
    SampleRenderGrid(*s);
    s->Eq.SetText("x+*");
    ASSERT_TRUE(s->Eq.Error);
    SampleRenderGrid(*s);
    EXPECT_FALSE(s->Samples[0][0][0].Defined);
    EXPECT_EQ(s->Samples[0][30][30].P.z, 0);
    EXPECT_EQ(s->Samples[0][30][30].P.x, 1);
}

// Sampling as it was first written: SetArg and Evaluate at every point, in row order. The grids
// must hold exactly this, however the sampling computes them.
std::vector<TSample> pointByPoint(TEq& eq, const SceneState& s, int g) {
    const int32_t n = gridDensity(s, g);
    // The order of operations fixes the rounding, and results are compared bit by bit, so
    // regrouping this formula can break the comparison. With c = 0.25, r = 1.5 and n = 99, k = 0
    // gives -1.25 and k = 99 gives 1.75.
    auto coordinate = [n](Extended c, Extended r, int32_t k) {
        return ((r * 2) * static_cast<Extended>(k)) / static_cast<Extended>(n) + (c - r);
    };
    std::vector<TSample> samples;
    for (int32_t i = 0; i <= n; ++i) {
        for (int32_t j = 0; j <= n; ++j) {
            TSample p;
            p.P.x = coordinate(s.Center.x, s.Radius.x, i);
            p.P.y = coordinate(s.Center.y, s.Radius.y, j);
            eq.SetArg(0, p.P.x);
            eq.SetArg(1, p.P.y);
            p.P.z = eq.Evaluate();
            p.Defined = !eq.Warning;
            samples.push_back(p);
        }
    }
    return samples;
}

// The 80-bit format has ten bytes of value; the padding behind them is unspecified and must stay
// out of the comparison. Unlike ==, this tells 0 from -0 and finds identical NaNs equal.
bool sameBits(Extended a, Extended b) {
    return std::memcmp(&a, &b, 10) == 0;
}

// What the equation object and the name table are left with.
struct EqState {
    bool error, warning;
    int32_t errCode, warnCode;
    Extended argX, argY, tableX, tableY, nextRandom;
};

// Taking a snapshot draws a random number, which reveals whether as many draws came before it. It
// also moves the sequence on, so two snapshots are comparable only if each followed the same seed.
EqState stateOf(const TEq& eq) {
    const std::vector<TArg>& table = VarTable().Entries();
    return {eq.Error,         eq.Warning,     eq.ErrCode,     eq.WarnCode,  eq.Args[0].Value,
            eq.Args[1].Value, table[0].Value, table[1].Value, RandomValue()};
}

bool operator==(const EqState& a, const EqState& b) {
    return a.error == b.error && a.warning == b.warning && a.errCode == b.errCode &&
           a.warnCode == b.warnCode && sameBits(a.argX, b.argX) && sameBits(a.argY, b.argY) &&
           sameBits(a.tableX, b.tableX) && sameBits(a.tableY, b.tableY) &&
           sameBits(a.nextRandom, b.nextRandom);
}

// Equations with faults at some points, a text that fails outright part way through the grid
// (another object has dropped its literal), and "#", over the largest render grid and a small
// wireframe grid. Both grids, the fields of the equation object and the random draws must be
// those of the point-by-point sampling.
TEST(SampleGrids, GivesThePointByPointResults) {
    struct Row {
        const char* text;
        const char* otherText;
    };
    const Row rows[] = {
        {"ln(x)", nullptr},
        {"1/(x-y)", nullptr},
        {"sqrt(x*y) - sqrt(-y) + ln(y)", nullptr},
        {"pwr(10, x*3000) * pwr(y, 2000)", nullptr},
        {"pwr(x, y) + x^y", nullptr},
        {"sin(x*3)*cos(y*3)+0.5*e^(-x^2-y^2)", nullptr},
        {"x*x*x - 3*x*y*y + 2*x - y", nullptr},
        {"#*x + y", nullptr},
        {"ln(x) + y*2.5", "x"},
    };
    for (const Row& row : rows) {
        auto s = sceneWith(row.text);
        // x runs from -1.25 to 1.75 and y from -2.5 to 1.5, so both change sign and the logarithms
        // and roots fault on part of the grid only.
        s->Center = Vector(0.25L, -0.5L, 0);
        s->Radius = Vector(1.5L, 2, 1);
        s->Options.rr.GrdDns = MaxGridDensity;
        s->Options.wf.GrdDns = 13;
        TEq other = surfaceEquation();
        if (row.otherText != nullptr)
            other.SetText(row.otherText);
        // Copied after the other object has set its text and before any sampling, so both
        // equations start from the same state.
        TEq reference = s->Eq;
        seedRandomValue(99);
        const std::vector<TSample> render = pointByPoint(reference, *s, RenderGrid);
        const std::vector<TSample> wire = pointByPoint(reference, *s, WireGrid);
        // Must come before the reseeding and before SampleGrids, which changes the shared table
        // and the random sequence that the snapshot reads.
        const EqState want = stateOf(reference);

        seedRandomValue(99);
        SampleGrids(*s);
        for (int g : {RenderGrid, WireGrid}) {
            const int32_t n = gridDensity(*s, g);
            const std::vector<TSample>& expected = g == RenderGrid ? render : wire;
            for (int32_t i = 0; i <= n; ++i) {
                for (int32_t j = 0; j <= n; ++j) {
                    const TSample& got = s->Samples[g][i][j];
                    // The reference list is row by row with n + 1 points in a row: for n = 13,
                    // point 2,3 is at 2 * 14 + 3 = 31.
                    const TSample& w = expected[static_cast<std::size_t>(i * (n + 1) + j)];
                    ASSERT_TRUE(got.Defined == w.Defined && sameBits(got.P.x, w.P.x) &&
                                sameBits(got.P.y, w.P.y) && sameBits(got.P.z, w.P.z))
                        << row.text << ": grid " << g << " point " << i << "," << j << " z "
                        << static_cast<double>(got.P.z) << " defined " << got.Defined << " (want "
                        << static_cast<double>(w.P.z) << " defined " << w.Defined << ")";
                }
            }
        }
        EXPECT_TRUE(stateOf(s->Eq) == want) << row.text;
    }
    VarTable().KeepVariablesOnly();
}

} // namespace

namespace {

// Whether the sampled surface has a value anywhere: only grids in force count, each up to its
// density, corners included.
TEST(HasAnyValue, LooksAtEverySampleOfTheGridsInForce) {
    struct Row {
        const char* name;
        const char* equation;
        bool renderStale, wireStale;
        bool answer;
    };
    // x*y exceeds 0.999 only at the corners (-1,-1) and (1,1); the nearest grid points reach about
    // 0.933. With no grid in force the answer is true even for 1/0, since no sample can deny a
    // value.
    const Row rows[] = {
        {"division by zero everywhere", "1/0", false, false, false},
        {"logarithm of a negative number everywhere", "ln(-x*x-1)", false, false, false},
        {"a plain function", "x*y", false, false, true},
        {"half of the set", "ln(x)", false, false, true},
        {"all but one point", "1/(x*x+y*y)", false, false, true},
        {"two corners only", "ln(x*y-0.999)", false, false, true},
        {"the render grid alone in force", "ln(x*y-0.999)", false, true, true},
        {"the wireframe grid alone in force", "ln(x*y-0.999)", true, false, true},
        {"no grid in force", "1/0", true, true, true},
    };
    for (const Row& r : rows) {
        auto s = sceneWith(r.equation);
        SampleGrids(*s);
        // Set after sampling, so that the sampling cannot overwrite the flags under test.
        s->RenderGridStale = r.renderStale;
        s->WireGridStale = r.wireStale;
        EXPECT_EQ(hasAnyValue(*s), r.answer) << r.name;
    }
}

// A grid marked stale holds the samples of an earlier definition set or density; the points
// beyond a grid's density are left over from a larger one. Neither counts.
TEST(HasAnyValue, IgnoresSamplesOutOfForce) {
    // x - 5 is negative over the whole set, so the planted markers are the only defined samples.
    auto s = sceneWith("ln(x-5)");
    SampleGrids(*s);
    s->Samples[0][99][99] = Marker;
    s->Samples[1][21][0] = Marker;
    EXPECT_FALSE(hasAnyValue(*s));
    s->Samples[1][3][4] = Marker;
    s->WireGridStale = true;
    EXPECT_FALSE(hasAnyValue(*s));
    s->WireGridStale = false;
    EXPECT_TRUE(hasAnyValue(*s));
}

} // namespace
