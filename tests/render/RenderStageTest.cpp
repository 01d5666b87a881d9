// Render mode: which cells and axis segments are painted, in which colours, and the progress bar.

#include "PaintFixture.h"
#include "render/GraphPaint.h"
#include "render/PaintProgress.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// One surface cell whose first corner has value first and the other three value others.
std::unique_ptr<SceneState> oneCell(Extended first, Extended others) {
    auto s = MakeScene();
    s->ViewParts = ViewPartSet{ViewPart::Surface};
    FillGrid(*s, 0, 1, others);
    s->Samples[0][0][0].P.z = first;
    return s;
}

std::vector<CanvasRecord> paintedCells(SceneState& s) {
    RecordingCanvas canvas;
    PaintArranged(s, canvas);
    return canvas.Of(CanvasOp::Polygon);
}

struct CellColorCase {
    const char* name;
    bool bySign;
    Extended first;
    Rgb fill;
    Rgb outline;
};

class CellColors : public testing::TestWithParam<CellColorCase> {};

// The colour follows the first corner only; the other corners have the opposite sign.
TEST_P(CellColors, FollowTheFirstCorner) {
    const CellColorCase& c = GetParam();
    auto s = oneCell(c.first, c.first > 0 ? -1 : 1);
    s->Options.rr.ColDifVal = c.bySign;
    const std::vector<CanvasRecord> cells = paintedCells(*s);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].Brush, c.fill);
    EXPECT_EQ(cells[0].Pen, c.outline);
    EXPECT_EQ(cells[0].PenWidth, 1);
    const std::vector<CanvasPoint> corners = {GridCanvasPixel(0, 0), GridCanvasPixel(1, 0),
                                              GridCanvasPixel(1, 1), GridCanvasPixel(0, 1)};
    ASSERT_EQ(cells[0].Points.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(SamePoint(cells[0].Points[i], corners[i])) << "corner " << i;
}

INSTANTIATE_TEST_SUITE_P(
    RenderStage, CellColors,
    testing::Values(CellColorCase{"PlainPositive", false, 1, colors::Silver, colors::Black},
                    CellColorCase{"PlainNegative", false, -1, colors::Silver, colors::Black},
                    CellColorCase{"PlainZero", false, 0, colors::Silver, colors::Black},
                    CellColorCase{"BySignPositive", true, 2, {127, 127, 255}, colors::Blue},
                    CellColorCase{"BySignNegative", true, -2, {255, 127, 127}, colors::Red},
                    CellColorCase{"BySignZero", true, 0, colors::Grey, colors::Black}),
    [](const testing::TestParamInfo<CellColorCase>& info) { return info.param.name; });

struct SignFilterCase {
    const char* name;
    bool showPositive;
    bool showNegative;
    Extended first;
    Extended others;
    bool drawn;
};

class SignFilter : public testing::TestWithParam<SignFilterCase> {};

TEST_P(SignFilter, DecidesByTheFirstCorner) {
    const SignFilterCase& c = GetParam();
    auto s = oneCell(c.first, c.others);
    s->Options.rr.ShwPosVal = c.showPositive;
    s->Options.rr.ShwNegVal = c.showNegative;
    EXPECT_EQ(paintedCells(*s).size(), c.drawn ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    RenderStage, SignFilter,
    testing::Values(SignFilterCase{"ZeroWithPositivesHidden", false, true, 0, 1, true},
                    SignFilterCase{"ZeroWithNegativesHidden", true, false, 0, -1, true},
                    SignFilterCase{"PositiveWithPositivesHidden", false, true, 1, -1, false},
                    SignFilterCase{"NegativeWithNegativesHidden", true, false, -1, 1, false},
                    SignFilterCase{"NegativeWithPositivesHidden", false, true, -1, 1, true},
                    SignFilterCase{"PositiveWithNegativesHidden", true, false, 1, -1, true}),
    [](const testing::TestParamInfo<SignFilterCase>& info) { return info.param.name; });

// A definition-set cell 100 pixels behind its surface cell: painted first, in green.
std::unique_ptr<SceneState> cellOverDefinitionSet(Extended first) {
    auto s = oneCell(first, 1);
    for (int a = 0; a <= 1; ++a)
        for (int b = 0; b <= 1; ++b)
            s->DefSetPoints[0][a][b] = {true, {300 + 10 * a, 250 + 10 * b, 100}};
    return s;
}

TEST(RenderStage, PaintsTheDefinitionSetCellInGreen) {
    auto s = cellOverDefinitionSet(1);
    const std::vector<CanvasRecord> cells = paintedCells(*s);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].Brush, (Rgb{159, 207, 159}));
    EXPECT_EQ(cells[0].Pen, (Rgb{127, 175, 127}));
    const std::vector<CanvasPoint> corners = {{300, 250}, {310, 250}, {310, 260}, {300, 260}};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(SamePoint(cells[0].Points[i], corners[i])) << "corner " << i;
    EXPECT_EQ(cells[1].Brush, colors::Silver);
}

TEST(RenderStage, HidesTheDefinitionSetCellWithItsSurfaceCell) {
    auto s = cellOverDefinitionSet(-1);
    s->Options.rr.ShwNegVal = false;
    EXPECT_TRUE(paintedCells(*s).empty());
}

std::vector<std::string> paintedCellTags(SceneState& s) {
    std::vector<std::string> tags;
    for (const CanvasRecord& cell : paintedCells(s)) {
        std::string tag = Tag(cell);
        for (const CanvasPoint& p : cell.Points)
            tag += " " + std::to_string(p.X) + "," + std::to_string(p.Y);
        tags.push_back(tag);
    }
    return tags;
}

// The scene keeps the painter's table of cells from one paint to the next: a paint after a
// change shows the scene as it is, as a scene painted for the first time would.
TEST(RenderStage, APaintShowsNothingOfThePaintBefore) {
    const struct {
        const char* name;
        void (*change)(SceneState&);
    } changes[] = {
        {"values of the other sign", [](SceneState& s) { FillGrid(s, 0, 2, -1); }},
        {"points moved", [](SceneState& s) { s.Points[0][1][1].S.X += 3; }},
        {"coloured by height", [](SceneState& s) { s.Options.Colors = Coloring::Height; }},
        {"edges off", [](SceneState& s) { s.Options.Edges = CellEdges::Off; }},
        {"a smaller grid", [](SceneState& s) { FillGrid(s, 0, 1, 1); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        auto reused = oneCell(1, 1);
        FillGrid(*reused, 0, 2, 1);
        reused->Options.rr.ColDifVal = true;
        ASSERT_FALSE(paintedCellTags(*reused).empty());
        c.change(*reused);

        auto fresh = oneCell(1, 1);
        FillGrid(*fresh, 0, 2, 1);
        fresh->Options.rr.ColDifVal = true;
        c.change(*fresh);
        EXPECT_EQ(paintedCellTags(*reused), paintedCellTags(*fresh));
    }
}

// The table of a paint lives in the room the scene's block keeps for it, on pages the grids and
// lists have already made, instead of on a page of its own.
TEST(RenderStage, KeepsItsTableInTheScenesBlock) {
    auto s = oneCell(1, 1);
    FillGrid(*s, 0, 2, 1);
    ASSERT_FALSE(paintedCellTags(*s).empty());
    EXPECT_EQ(s->PaintMemory.get(), s->PaintRoom);
    EXPECT_TRUE(s->LargeValues.Holds(s->PaintRoom));
}

// With the axes sorted into the list they are plain 1-pixel lines from tick to tick, farthest
// first, and no sign option hides them.
TEST(RenderStage, PaintsAxisSegmentsOfTheList) {
    auto s = MakeScene();
    s->ViewParts = ViewPartSet{ViewPart::Surface, ViewPart::Base, ViewPart::Origin};
    s->Options.rr.GrdDns = 1;
    s->Options.BasAllVis = false;
    s->Options.rr.BaseSize = 1;
    s->Center = {0.5L, 0, 0};
    s->Options.rr.ShwPosVal = false;
    s->Options.rr.ShwNegVal = false;
    for (int a = 0; a < 3; ++a) {
        s->AxisTicks[0][a] = {10, 10 + a, 0};
        s->AxisTicks[1][a] = {20, 10 + a, Extended(30 - 10 * a)};
        s->OriginTicks[0][a] = {50, 50 + a, 0};
        s->OriginTicks[1][a] = {60, 50 + a, Extended(40 + 10 * a)};
    }
    RecordingCanvas canvas;
    PaintArranged(*s, canvas);
    const std::vector<CanvasRecord> lines = canvas.Of(CanvasOp::Line);
    ASSERT_EQ(lines.size(), 6u) << canvas.Dump();
    const struct {
        CanvasPoint from, to;
        Rgb pen;
    } expected[6] = {{{50, 52}, {60, 52}, colors::Grey}, {{50, 51}, {60, 51}, colors::Grey},
                     {{50, 50}, {60, 50}, colors::Grey}, {{10, 10}, {20, 10}, {255, 0, 0}},
                     {{10, 11}, {20, 11}, {0, 175, 0}},  {{10, 12}, {20, 12}, {0, 0, 255}}};
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(SamePoint(lines[i].Points[0], expected[i].from));
        EXPECT_TRUE(SamePoint(lines[i].Points[1], expected[i].to));
        EXPECT_EQ(lines[i].Pen, expected[i].pen);
        EXPECT_EQ(lines[i].PenWidth, 1);
    }
}

// Where the bar stands for list entry k of a list whose last index is last, when that is a tenth:
// the share of the list not yet painted, rounded with halves to even, worked out for every entry.
std::optional<int32_t> tenthAt(int32_t k, int32_t last) {
    const int32_t position = int32_t(100 - std::nearbyint(Extended(int64_t(k) * 100) / last));
    if (position % 10 != 0)
        return std::nullopt;
    return position;
}

// The steps of one paint against every entry's position worked out in painting order: each
// tenth once, on the first entry that reaches it, however many entries follow it there.
TEST(ProgressSteps, EachTenthOnceOnTheFirstEntryThere) {
    const std::vector<int32_t> tenths = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    const struct {
        const char* name;
        int32_t last;
        std::vector<int32_t> positions;
    } rows[] = {
        {"one step", 1, {0, 100}},
        {"no tenth between the ends", 9, {0, 100}},
        {"every third tenth", 3, {0, 100}},
        {"some tenths", 15, {0, 20, 40, 60, 80, 100}},
        {"an entry per percent", 100, tenths},
        {"halves to even", 201, tenths},
        {"halves to even, odd count", 199, tenths},
        {"largest grid", 2 * 99 * 99 - 1, tenths},
    };
    for (const auto& r : rows) {
        std::vector<int32_t> firstAt;
        std::vector<int32_t> reached;
        for (int32_t k = r.last; k >= 0; --k) {
            const auto position = tenthAt(k, r.last);
            if (position && (reached.empty() || reached.back() != *position)) {
                firstAt.push_back(k);
                reached.push_back(*position);
            }
        }
        const std::vector<ProgressStepAt> steps = progressSteps(r.last);
        std::vector<int32_t> stepK;
        std::vector<int32_t> stepPositions;
        for (const ProgressStepAt& s : steps) {
            stepK.push_back(s.K);
            stepPositions.push_back(s.Position);
        }
        EXPECT_EQ(reached, r.positions) << r.name;
        EXPECT_EQ(stepPositions, r.positions) << r.name;
        EXPECT_EQ(stepK, firstAt) << r.name;
    }
}

// With two entries per percent, the first entry at each tenth is the one half a percent short of
// it: 10.5 % rounds to 10 %, not 11 %.
TEST(ProgressSteps, HalvesRoundToEven) {
    std::vector<int32_t> stepK;
    for (const ProgressStepAt& s : progressSteps(200))
        stepK.push_back(s.K);
    EXPECT_EQ(stepK, (std::vector<int32_t>{200, 181, 161, 141, 121, 101, 81, 61, 41, 21, 1}));
}

} // namespace
