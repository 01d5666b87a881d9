// Hostile input to the engine and the model: texts no one means to type, and scenes at the ends
// of what the controls and the mouse allow. Each row says what the user gets; none may crash,
// hang or leave the scene outside its invariants.

#include "SceneFixtures.h"
#include "model/DrawingList.h"
#include "model/EquationEntry.h"
#include "model/Picking.h"
#include "model/Projection.h"
#include "model/Sampling.h"
#include "model/Startup.h"
#include "support/SceneInvariants.h"

#include <climits>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace {

std::string repeated(const std::string& piece, std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

constexpr std::size_t Megabyte = 1 << 20;

// The scene right after start-up with "x*y" drawn on the smallest grids, so that sampling a
// long text stays quick.
std::unique_ptr<SceneState> drawnScene() {
    auto s = std::make_unique<SceneState>();
    startUp(*s);
    s->Options.rr.GrdDns = s->Options.wf.GrdDns = MinGridDensity;
    EXPECT_TRUE(drawEquation(*s, "x*y"));
    return s;
}

// What the refresh does with a changed scene: view matrix, projection, drawing list.
void projectAndList(SceneState& s) {
    rebuildViewMatrix(s);
    ProjectAll(s);
    BuildOrdPoints(s);
}

struct EquationRow {
    const char* name;
    std::string text;
    int32_t code;
    // The value at x = 0.5, y = 2 of an accepted text.
    Extended value = 0;
    // A refusal whose code alone does not say why carries a reason for the status row.
    bool reason = false;
};

// Rows name themselves in test listings instead of dumping their bytes.
void PrintTo(const EquationRow& row, std::ostream* out) {
    *out << row.name;
}

class HostileEquationTest : public testing::TestWithParam<EquationRow> {};

} // namespace

// Draw with the text: a refused one leaves the picture as it was and says why (its code, and a
// reason where the code is not enough); an accepted one is sampled and has its value.
TEST_P(HostileEquationTest, DrawAnswersWithACodeAndKeepsTheScene) {
    const EquationRow& row = GetParam();
    auto s = drawnScene();
    const TSample before = s->Samples[0][3][4];
    s->NeedRedraw = false;
    const bool accepted = drawEquation(*s, row.text);
    EXPECT_EQ(s->Eq.ErrCode, row.code);
    EXPECT_EQ(accepted, row.code == 0);
    EXPECT_EQ(!s->Eq.Reason.empty(), row.reason) << s->Eq.Reason;
    if (!accepted) {
        EXPECT_FALSE(s->NeedRedraw);
        EXPECT_EQ(s->Samples[0][3][4].P.z, before.P.z);
        EXPECT_EQ(s->Samples[0][3][4].Defined, before.Defined);
    }
    s->Eq.SetArg(0, 0.5L);
    s->Eq.SetArg(1, 2);
    const Extended z = s->Eq.Evaluate();
    EXPECT_EQ(z, row.value);
    EXPECT_FALSE(s->Eq.Error && s->Eq.Warning);
    projectAndList(*s);
    EXPECT_EQ(BrokenSceneInvariant(*s), "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, HostileEquationTest,
    testing::Values(
        // A pasted megabyte of products: accepted, sampled and evaluated in full.
        EquationRow{"MegabyteOfProducts", repeated("x*y+", Megabyte / 4) + "1", 0,
                    Extended(Megabyte / 4 + 1)},
        EquationRow{"MegabyteOfGroups", repeated("(x)+", Megabyte / 4) + "1", -3},
        EquationRow{"MegabyteOfDigits", repeated("9", Megabyte), -2, 0, true},
        EquationRow{"MegabyteOfSpaces", repeated(" ", Megabyte), -1},
        EquationRow{"TenThousandNestedParentheses",
                    repeated("(", 10000) + "x" + repeated(")", 10000), -3},
        EquationRow{"TenThousandOpenParentheses", repeated("(", 10000) + "x", -2},
        EquationRow{"NumberBeyondTheRange", "1e5000", -2, 0, true},
        EquationRow{"NumberBeyondTheRangeInASum", "x+1e5000*y", -2, 0, true},
        EquationRow{"NumberBelowTheRangeIsZero", "1e-5000", 0, 0},
        EquationRow{"NumberBelowTheRangeInASum", "x+1e-5000", 0, 0.5L},
        EquationRow{"CommaAlone", ",", -2}, EquationRow{"EmptyPair", "()", -1},
        EquationRow{"LiteralNameNotInTheText", "a_99", -2},
        EquationRow{"LiteralNameOfTheText", "a_2*1.5", 0, 2.25L}),
    [](const testing::TestParamInfo<EquationRow>& info) { return info.param.name; });

// Every byte value alone, and all of them in one text: only the characters that are an operand
// on their own are accepted, a space is the empty text, everything else a syntax error.
TEST(HostileEquation, EveryByteValue) {
    auto s = drawnScene();
    const std::string operands = "0123456789xyeXYE#";
    std::string all;
    for (int b = 0; b < 256; ++b) {
        const std::string text(1, static_cast<char>(b));
        all += text;
        const int32_t expected = b == ' ' ? -1 : operands.find(text) != std::string::npos ? 0 : -2;
        EXPECT_EQ(drawEquation(*s, text), expected == 0) << "byte " << b;
        EXPECT_EQ(s->Eq.ErrCode, expected) << "byte " << b;
        s->Eq.Evaluate();
        EXPECT_FALSE(s->Eq.Error && s->Eq.Warning) << "byte " << b;
    }
    EXPECT_FALSE(drawEquation(*s, all));
    EXPECT_EQ(s->Eq.ErrCode, -2);
    projectAndList(*s);
    EXPECT_EQ(BrokenSceneInvariant(*s), "");
}

namespace {

struct SceneRow {
    const char* name;
    // The change a user can make through the window, applied to a scene with "x*y" drawn.
    std::function<void(SceneState&)> change;
    // What the picture's model holds afterwards.
    std::function<void(const SceneState&)> expect;
};

void PrintTo(const SceneRow& row, std::ostream* out) {
    *out << row.name;
}

class HostileSceneTest : public testing::TestWithParam<SceneRow> {};

// The x of the projected far corner (1, 1, 1) of grid 0 in the unit scene at start-up.
int32_t unitSceneCornerX() {
    auto s = drawnScene();
    s->Options.rr.GrdDns = 30;
    SampleGrids(*s);
    projectAndList(*s);
    return s->Points[0][30][30].S.X;
}

} // namespace

// The scene is resampled and projected as the window would after the change, and the drawing
// list is built; the invariants hold and each row's outcome is the one expected.
TEST_P(HostileSceneTest, StaysWithinItsInvariants) {
    const SceneRow& row = GetParam();
    auto s = drawnScene();
    s->Options.rr.GrdDns = 30;
    s->Options.wf.GrdDns = 20;
    row.change(*s);
    UpdateScale(*s);
    SampleGrids(*s);
    projectAndList(*s);
    EXPECT_EQ(BrokenSceneInvariant(*s), "");
    row.expect(*s);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HostileSceneTest,
    testing::Values(
        // "x*y" lies inside the unit set everywhere: every cell and its foot are drawn.
        SceneRow{"SmallestDensity",
                 [](SceneState& s) { s.Options.rr.GrdDns = s.Options.wf.GrdDns = MinGridDensity; },
                 [](const SceneState& s) {
                     EXPECT_EQ((s.OrdLast + 1), 2 * 10 * 10);
                     EXPECT_EQ(s.Samples[1][10][10].P.x, 1);
                     EXPECT_EQ(s.Samples[1][10][10].P.y, 1);
                 }},
        SceneRow{"LargestDensity",
                 [](SceneState& s) { s.Options.rr.GrdDns = s.Options.wf.GrdDns = MaxGridDensity; },
                 [](const SceneState& s) {
                     EXPECT_EQ((s.OrdLast + 1), 2 * 99 * 99);
                     EXPECT_EQ(s.Samples[0][99][99].P.x, 1);
                     EXPECT_EQ(s.Samples[1][99][99].P.y, 1);
                 }},
        // With the axes sorted into the list, a base size of 0 adds none, 9 adds 9 segments
        // per axis (the set is centred on the origin, so only the base cross).
        SceneRow{"BaseSize0",
                 [](SceneState& s) {
                     s.Options.BasAllVis = false;
                     s.Options.rr.BaseSize = s.Options.wf.BaseSize = 0;
                 },
                 [](const SceneState& s) { EXPECT_EQ((s.OrdLast + 1), 2 * 30 * 30); }},
        SceneRow{"BaseSize9",
                 [](SceneState& s) {
                     s.Options.BasAllVis = false;
                     s.Options.rr.BaseSize = s.Options.wf.BaseSize = MaxBaseSize;
                 },
                 [](const SceneState& s) {
                     EXPECT_EQ((s.OrdLast + 1), 2 * 30 * 30 + 3 * 9);
                     EXPECT_GT(s.AxisTicks[9][0].X, s.AxisTicks[8][0].X);
                 }},
        // An empty graph has no scale: nothing can be projected, and nothing divides by it.
        SceneRow{"EmptyGraph",
                 [](SceneState& s) {
                     s.GraphWidth = 0;
                     s.GraphHeight = 0;
                 },
                 [](const SceneState& s) {
                     EXPECT_EQ(s.Scale.x, 0);
                     EXPECT_EQ(s.Scale.z, 0);
                 }},
        SceneRow{"HugeGraph",
                 [](SceneState& s) {
                     s.GraphWidth = 4000;
                     s.GraphHeight = 3000;
                 },
                 [](const SceneState& s) {
                     EXPECT_EQ(s.Scale.x, 1000);
                     for (int i = 0; i <= 30; ++i) {
                         for (int j = 0; j <= 30; ++j) {
                             const TScreenPoint& p = s.Points[0][i][j].S;
                             EXPECT_TRUE(p.X >= 0 && p.X < 4000 && p.Y >= 0 && p.Y < 3000)
                                 << i << "," << j << " at " << p.X << "," << p.Y;
                         }
                     }
                 }},
        // The surface lies 1e30 below the set: nothing of it is in range.
        SceneRow{"CenterFarFromTheSurface", [](SceneState& s) { s.Center = Vector(0, 0, 1e30L); },
                 [](const SceneState& s) {
                     EXPECT_EQ((s.OrdLast + 1), 0);
                     EXPECT_FALSE(s.Points[0][15][15].InRange);
                 }},
        // Around a center at 1e30 the grid points coincide in extended precision; the
        // surface there, about 1e60, is far outside the set.
        SceneRow{"CenterFarAway", [](SceneState& s) { s.Center = Vector(1e30L, 1e30L, 1e30L); },
                 [](const SceneState& s) {
                     EXPECT_EQ(s.Samples[0][0][0].P.x, s.Samples[0][30][30].P.x);
                     EXPECT_EQ((s.OrdLast + 1), 0);
                 }},
        // A tiny set looks like the unit set: the scale makes up for the radius.
        SceneRow{"TinyRadius",
                 [](SceneState& s) { s.Radius = s.RestRadius = Vector(1e-300L, 1e-300L, 1e-300L); },
                 [](const SceneState& s) {
                     EXPECT_EQ((s.OrdLast + 1), 2 * 30 * 30);
                     EXPECT_EQ(s.Points[0][30][30].S.X, unitSceneCornerX());
                 }},
        // Angles far outside one turn, as long drags leave them, give the view of the angle
        // reduced to one turn.
        SceneRow{"RotatedByLargeSteps",
                 [](SceneState& s) {
                     s.Turn = INT32_MAX - 7;
                     s.Tilt = INT32_MIN + 5;
                 },
                 [](const SceneState& s) {
                     SceneState reduced;
                     reduced.Turn = (INT32_MAX - 7) % 360;
                     reduced.Tilt = (INT32_MIN + 5) % 360;
                     rebuildViewMatrix(reduced);
                     for (int r = 0; r < 3; ++r)
                         for (int c = 0; c < 3; ++c)
                             EXPECT_NEAR(double(s.ViewMatrix.m[r][c]),
                                         double(reduced.ViewMatrix.m[r][c]), 1e-9);
                 }}),
    [](const testing::TestParamInfo<SceneRow>& info) { return info.param.name; });

// A radius so large that twice it leaves the range gives the graph no scale: no pixel has a
// model point under it then, so a press in Center mode or a readout cannot make the center or
// a coordinate infinite or not a number.
TEST(HostilePicking, NoPointUnderAPixelWithoutAScale) {
    auto s = drawnScene();
    s->Radius = Vector(1e4932L, 1e4932L, 1e4932L);
    UpdateScale(*s);
    ASSERT_EQ(s->Scale.x, 0);
    for (int32_t tilt : {-90, 0}) {
        s->Tilt = tilt;
        s->Turn = 0;
        EXPECT_EQ(pointUnderPixel(*s, 10, 20), std::nullopt) << "tilt " << tilt;
        EXPECT_EQ(pointUnderPixel(*s, s->GraphWidth / 2, s->GraphHeight / 2), std::nullopt);
    }
}
