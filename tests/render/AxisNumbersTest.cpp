// Axis numbers and the title: what they write, and that no two texts of a picture overlap.

#include "PaintFixture.h"
#include "model/EquationEntry.h"
#include "model/MenuCommands.h"
#include "model/PageCommands.h"
#include "model/Startup.h"
#include "render/RefreshTick.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct View {
    const char* name;
    SideItem mode; // Render draws cells, Scale the wireframe with its range box
    int32_t tilt, turn;
    Coloring colors;
    TVector center, radius;
    int32_t width, height;
};

void PrintTo(const View& v, std::ostream* os) {
    *os << v.name;
}

std::unique_ptr<SceneState> sceneOf(const View& v, bool numbers, bool title) {
    auto s = std::make_unique<SceneState>();
    startUp(*s, v.width, v.height);
    DisplayOptions page = s->Options;
    page.Colors = v.colors;
    page.AxisNumbers = numbers;
    page.Title = title;
    ApplyVisuals(*s, page);
    chooseSideItem(*s, itemIndex(v.mode));
    s->Center = v.center;
    s->Radius = v.radius;
    s->RestRadius = v.radius;
    UpdateScale(*s);
    turnViewTo(*s, v.tilt, v.turn);
    EXPECT_TRUE(drawEquation(*s, "x*y/2"));
    return s;
}

std::vector<CanvasRecord> textsOf(SceneState& s, RecordingCanvas& canvas) {
    refreshTick(s, canvas);
    return canvas.Of(CanvasOp::TextOut);
}

// The pixels a text covers, [Left, Right) x [Top, Bottom).
struct TextBox {
    int32_t Left, Top, Right, Bottom;
};

TextBox boxOf(RecordingCanvas& canvas, const CanvasRecord& text) {
    return {text.X1(), text.Y1(), text.X1() + canvas.TextWidth(text.Text),
            text.Y1() + canvas.TextHeight(text.Text)};
}

bool shareAPixel(const TextBox& a, const TextBox& b) {
    return std::max(a.Left, b.Left) < std::min(a.Right, b.Right) &&
           std::max(a.Top, b.Top) < std::min(a.Bottom, b.Bottom);
}

const TVector Unit{1, 1, 1};

const View Views[] = {
    {"RenderFront", SideItem::Render, 0, 0, Coloring::Parts, {0, 0, 0}, Unit, 568, 298},
    {"RenderFromAbove", SideItem::Render, -90, 0, Coloring::Height, {0, 0, 0}, Unit, 568, 298},
    {"RenderTurned", SideItem::Render, -60, 30, Coloring::Shaded, {0, 0, 0}, Unit, 568, 298},
    {"RenderSteep", SideItem::Render, -20, 135, Coloring::Height, {0, 0, 0}, Unit, 1200, 800},
    {"WireTurned", SideItem::Scale, -60, 30, Coloring::Parts, {0, 0, 0}, Unit, 568, 298},
    {"WireFromBelow", SideItem::Scale, 60, 200, Coloring::Diverging, {0, 0, 0}, Unit, 568, 298},
    {"WireFarOff",
     SideItem::Scale,
     -30,
     60,
     Coloring::Height,
     {1500, -2, 0.5},
     {1500, 0.001, 3000},
     568,
     298},
    {"WireSmallGraph", SideItem::Scale, -45, 45, Coloring::Parts, {0, 0, 0}, Unit, 200, 120},
    {"WireLargeBox", SideItem::Scale, -60, 30, Coloring::Height, {0, 0, 0}, {5, 5, 5}, 568, 298},
};

class AxisNumbersInView : public testing::TestWithParam<View> {};

// Whatever the view, the numbers, the colour bar's numbers and the title keep clear of one
// another and inside the graph; a turned view numbers at least two axes.
TEST_P(AxisNumbersInView, NoTwoTextsOverlap) {
    const View& v = GetParam();
    auto s = sceneOf(v, true, true);
    RecordingCanvas canvas(s->GraphWidth, s->GraphHeight);
    const std::vector<CanvasRecord> texts = textsOf(*s, canvas);
    for (size_t a = 0; a < texts.size(); ++a) {
        const TextBox box = boxOf(canvas, texts[a]);
        EXPECT_TRUE(box.Left >= 0 && box.Top >= 0 && box.Right <= canvas.Width() &&
                    box.Bottom <= canvas.Height())
            << texts[a];
        for (size_t b = 0; b < a; ++b)
            EXPECT_FALSE(shareAPixel(box, boxOf(canvas, texts[b])))
                << texts[a] << " over " << texts[b];
    }
    if (v.tilt % 90 != 0 && v.width > 200) {
        EXPECT_GE(texts.size(), 6u);
    }
}

INSTANTIATE_TEST_SUITE_P(Views, AxisNumbersInView, testing::ValuesIn(Views),
                         [](const testing::TestParamInfo<View>& info) { return info.param.name; });

// The numbers are round values inside each axis's range, without the corners' coordinate labels;
// the option off paints the picture as before, corner labels and all.
TEST(AxisNumbers, RoundValuesInsideTheRanges) {
    const View v{"", SideItem::Scale, -60, 30, Coloring::Parts, {10, 0, 0}, {5, 1, 0.5}, 568, 298};
    auto off = sceneOf(v, false, false);
    RecordingCanvas without(off->GraphWidth, off->GraphHeight);
    const std::vector<CanvasRecord> corners = textsOf(*off, without);
    ASSERT_EQ(corners.size(), 8u);

    auto s = sceneOf(v, true, false);
    RecordingCanvas canvas(s->GraphWidth, s->GraphHeight);
    const std::vector<CanvasRecord> texts = textsOf(*s, canvas);
    ASSERT_GE(texts.size(), 6u);
    for (const CanvasRecord& t : texts) {
        const double value = std::stod(t.Text);
        const bool inX = value >= 5 && value <= 15;
        const bool inYOrZ = value >= -1 && value <= 1;
        EXPECT_TRUE(inX || inYOrZ) << t.Text;
        // Round: a whole number of halves, tenths or fifths at most two decimals long.
        EXPECT_NEAR(value * 100, std::round(value * 100), 1e-6) << t.Text;
        EXPECT_EQ(t.Text.find("-1,"), std::string::npos) << "a corner label: " << t.Text;
    }
}

// The title is the equation as typed, centred at the top; none without an equation drawn.
TEST(Title, WritesTheEquationAsTyped) {
    const View v{"", SideItem::Render, -60, 30, Coloring::Parts, {0, 0, 0}, Unit, 568, 298};
    auto s = sceneOf(v, false, true);
    ASSERT_TRUE(drawEquation(*s, "sin(x) * Y"));
    RecordingCanvas canvas(s->GraphWidth, s->GraphHeight);
    const std::vector<CanvasRecord> texts = textsOf(*s, canvas);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Text, "sin(x) * Y");
    const TextBox box = boxOf(canvas, texts[0]);
    EXPECT_LE(std::abs(box.Left + box.Right - canvas.Width()), 1);
    EXPECT_LT(box.Top, 10);

    // A refused text leaves no surface and no title.
    EXPECT_FALSE(drawEquation(*s, "x+"));
    s->NeedRedraw = true;
    RecordingCanvas refused(s->GraphWidth, s->GraphHeight);
    EXPECT_TRUE(textsOf(*s, refused).empty());

    auto none = std::make_unique<SceneState>();
    startUp(*none);
    none->Options.Title = true;
    RecordingCanvas empty;
    EXPECT_TRUE(textsOf(*none, empty).empty());
}

} // namespace
