// The scaling box, the range box and its corner labels.

#include "render/Boxes.h"

#include "PaintFixture.h"
#include "model/Projection.h"
#include "render/GraphPaint.h"

#include <gtest/gtest.h>

namespace {

// The range box alone, in a wireframe scene without surface or crosses.
std::unique_ptr<SceneState> rangeBoxScene() {
    auto s = MakeScene();
    s->DrawMode = DrawingMode::Wireframe;
    return s;
}

// Text measured per character, so a label and its template differ in width the way they do
// with a real font: "[ ; ; ]" is 19 pixels wide, "[+ + -]" 32.
class ProportionalCanvas : public RecordingCanvas {
public:
    int32_t TextWidth(const std::string& text) override {
        int32_t w = 0;
        for (char c : text)
            w += charWidth(c);
        return w;
    }

private:
    static int32_t charWidth(char c) {
        switch (c) {
        case '+':
            return 8;
        case '-':
            return 4;
        case ';':
        case '.':
            return 2;
        case ' ':
        case '[':
        case ']':
            return 3;
        default:
            return 6;
        }
    }
};

struct LabelSpot {
    const char* text;
    int32_t x, y;
};

// With the fixed metric of the recording canvas (6 pixels a character, 13 high) every label is
// centred on its corner: (+, ., +) corners lie at (426, 7), (-, ., -) ones at (142, 291).
TEST(RangeBoxLabels, ShowTheCoordinatesAndSignsOfTheCorners) {
    auto s = rangeBoxScene();
    RecordingCanvas canvas;
    PaintArranged(*s, canvas);
    const std::vector<CanvasRecord> labels = canvas.Of(CanvasOp::TextOut);
    const LabelSpot expected[8] = {
        {"[1;1;1]", 405, 1}, {"[+ + -]", 405, 285}, {"[+ - +]", 405, 1}, {"[+ - -]", 405, 285},
        {"[- + +]", 121, 1}, {"[- + -]", 121, 285}, {"[- - +]", 121, 1}, {"[-1;-1;-1]", 112, 285}};
    ASSERT_EQ(labels.size(), 8u) << canvas.Dump();
    for (size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(labels[i].Text, expected[i].text);
        EXPECT_EQ(labels[i].X1(), expected[i].x);
        EXPECT_EQ(labels[i].Y1(), expected[i].y);
        EXPECT_EQ(labels[i].Font, colors::Grey);
        EXPECT_EQ(labels[i].Brush, colors::White);
    }
}

// The sign labels are centred by the template "[ ; ; ]"; the coordinate labels by themselves.
TEST(RangeBoxLabels, CentreSignLabelsByTheTemplate) {
    auto s = rangeBoxScene();
    ProportionalCanvas canvas;
    PaintArranged(*s, canvas);
    const std::vector<CanvasRecord> labels = canvas.Of(CanvasOp::TextOut);
    ASSERT_EQ(labels.size(), 8u);
    EXPECT_EQ(labels[0].X1(), 426 - 28 / 2);
    EXPECT_EQ(labels[1].X1(), 426 - 19 / 2);
    EXPECT_EQ(labels[4].X1(), 142 - 19 / 2);
    EXPECT_EQ(labels[6].X1(), 142 - 19 / 2);
}

TEST(RangeBoxLabels, WriteNumbersWithTheGivenSeparator) {
    auto s = rangeBoxScene();
    s->Center = {0.25L, 0, 0};
    RecordingCanvas canvas;
    PaintArranged(*s, canvas, {}, ',');
    const std::vector<std::string> texts = canvas.Texts();
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts.front(), "[1,25;1;1]");
    EXPECT_EQ(texts.back(), "[-0,75;-1;-1]");
}

TEST(RangeBox, DrawsTopAndBottomLoopsThenTheVerticalEdges) {
    auto s = rangeBoxScene();
    s->Tilt = -90; // seen from above: x to the right, y up
    rebuildViewMatrix(*s);
    RecordingCanvas canvas;
    PaintArranged(*s, canvas);
    const std::vector<CanvasRecord> lines = canvas.Of(CanvasOp::Line);
    ASSERT_EQ(lines.size(), 12u);
    const CanvasPoint pp{426, 7}, mp{142, 7}, mm{142, 291}, pm{426, 291};
    const CanvasPoint path[12][2] = {{pp, mp}, {mp, mm}, {mm, pm}, {pm, pp}, {pp, mp}, {mp, mm},
                                     {mm, pm}, {pm, pp}, {pp, pp}, {mp, mp}, {mm, mm}, {pm, pm}};
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_TRUE(SamePoint(lines[i].Points[0], path[i][0]) &&
                    SamePoint(lines[i].Points[1], path[i][1]))
            << "line " << i << ": " << lines[i];
        EXPECT_EQ(lines[i].Pen, colors::Grey);
    }
}

struct ScalingCase {
    const char* name;
    Extended radius;
    Extended restRadius;
    int32_t halfPixels;
};

class ScalingBox : public testing::TestWithParam<ScalingCase> {};

// The first edge runs from (+, +, -) to (-, +, -); the scale stays at 142 pixels a unit.
TEST_P(ScalingBox, ShowsTheRatioOfTheRadii) {
    const ScalingCase& c = GetParam();
    auto s = MakeScene();
    s->ViewParts = ViewPartSet{ViewPart::ScaleBox};
    s->Radius = {c.radius, c.radius, c.radius};
    s->RestRadius = {c.restRadius, c.restRadius, c.restRadius};
    RecordingCanvas canvas;
    PaintArranged(*s, canvas);
    const std::vector<CanvasRecord> lines = canvas.Of(CanvasOp::Line);
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[0].Pen, (Rgb{127, 175, 127}));
    EXPECT_TRUE(SamePoint(lines[0].Points[0], {CenterX + c.halfPixels, CenterY + c.halfPixels}))
        << lines[0];
    EXPECT_TRUE(SamePoint(lines[0].Points[1], {CenterX - c.halfPixels, CenterY + c.halfPixels}))
        << lines[0];
}

INSTANTIATE_TEST_SUITE_P(Boxes, ScalingBox,
                         testing::Values(ScalingCase{"Unchanged", 1, 1, 50},
                                         ScalingCase{"Doubled", 2, 1, 140},
                                         ScalingCase{"Halved", 0.5L, 1, 16}),
                         [](const testing::TestParamInfo<ScalingCase>& info) {
                             return info.param.name;
                         });

// A corner behind the eye takes the place of the last corner that could be projected.
TEST(BoxProjector, ReusesTheLastPositionForACornerBehindTheEye) {
    auto s = MakeScene();
    s->Perspective = true;
    const TVector half{1, 3, 1}; // y- corners lie 426 pixels towards the eye: behind it
    BoxProjector corners(*s);
    EXPECT_TRUE(SamePoint(corners.Project(half, {+1, -1, +1}), {CenterX, CenterY}));
    const CanvasPoint front = corners.Project(half, {-1, +1, +1});
    TScreenPoint expected;
    ASSERT_TRUE(ProjectPoint(*s, expected, -1, 3, 1));
    EXPECT_TRUE(SamePoint(front, {expected.X, expected.Y}));
    EXPECT_TRUE(SamePoint(corners.Project(half, {-1, -1, -1}), front));
}

} // namespace
