// Wireframe mode: the definition-set grid and the two passes of connected surface lines.

#include "PaintFixture.h"
#include "render/GraphPaint.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<SceneState> wireScene(int32_t n, Extended z = 1) {
    auto s = MakeScene();
    s->DrawMode = DrawingMode::Wireframe;
    s->ViewParts = ViewPartSet{ViewPart::Surface};
    s->Options.wfShwRngBox = false;
    s->Options.wf.ShwDefSet = false;
    FillGrid(*s, 1, n, z);
    return s;
}

std::vector<CanvasRecord> paintedLines(SceneState& s) {
    RecordingCanvas canvas;
    PaintArranged(s, canvas);
    return canvas.Of(CanvasOp::Line);
}

struct Segment {
    int32_t a1, b1, a2, b2;
};

void expectSegment(const CanvasRecord& line, Segment seg) {
    EXPECT_TRUE(SamePoint(line.Points[0], GridCanvasPixel(seg.a1, seg.b1)) &&
                SamePoint(line.Points[1], GridCanvasPixel(seg.a2, seg.b2)))
        << "expected (" << seg.a1 << "," << seg.b1 << ")-(" << seg.a2 << "," << seg.b2 << "), got "
        << line;
}

// Pass 1 runs along y (b rising) for each a, pass 2 along x for each b. An out-of-range point
// cuts both of its lines in two; nothing is drawn to it.
TEST(WireframeStage, BreaksBothLinesAtAnOutOfRangePoint) {
    auto s = wireScene(4);
    s->Points[1][2][2].InRange = false;
    const std::vector<CanvasRecord> lines = paintedLines(*s);
    ASSERT_EQ(lines.size(), 36u);
    expectSegment(lines[0], {0, 0, 0, 1});
    expectSegment(lines[3], {0, 3, 0, 4});
    expectSegment(lines[8], {2, 0, 2, 1});
    expectSegment(lines[9], {2, 3, 2, 4});
    expectSegment(lines[10], {3, 0, 3, 1});
    expectSegment(lines[18], {0, 0, 1, 0});
    expectSegment(lines[26], {0, 2, 1, 2});
    expectSegment(lines[27], {3, 2, 4, 2});
    const CanvasPoint hole = GridCanvasPixel(2, 2);
    for (const CanvasRecord& line : lines)
        EXPECT_FALSE(SamePoint(line.Points[0], hole) || SamePoint(line.Points[1], hole)) << line;
}

// A segment takes the colour of the point it runs to.
TEST(WireframeStage, ColoursEachSegmentByItsLaterPoint) {
    auto s = wireScene(2);
    s->Options.wf.ColDifVal = true;
    const Extended z[3][3] = {{-1, 1, 0}, {1, -1, 1}, {0, 0, 0}};
    for (int a = 0; a <= 2; ++a)
        for (int b = 0; b <= 2; ++b)
            s->Samples[1][a][b].P.z = z[a][b];
    const std::vector<CanvasRecord> lines = paintedLines(*s);
    ASSERT_EQ(lines.size(), 12u);
    const Rgb expected[12] = {colors::Blue,  colors::Black, colors::Red,  colors::Blue,
                              colors::Black, colors::Black, colors::Blue, colors::Black,
                              colors::Red,   colors::Black, colors::Blue, colors::Black};
    for (size_t i = 0; i < 12; ++i)
        EXPECT_EQ(lines[i].Pen, expected[i]) << "line " << i << ": " << lines[i];
}

// Zero passes the filter whenever either sign is shown; a hidden positive point breaks its lines.
TEST(WireframeStage, KeepsZeroWhenPositivesAreHidden) {
    auto s = wireScene(1, 0);
    s->Options.wf.ShwPosVal = false;
    s->Samples[1][1][1].P.z = 1;
    const std::vector<CanvasRecord> lines = paintedLines(*s);
    ASSERT_EQ(lines.size(), 2u);
    expectSegment(lines[0], {0, 0, 0, 1});
    expectSegment(lines[1], {0, 0, 1, 0});
    EXPECT_EQ(lines[0].Pen, colors::Black);
}

// The definition set comes first: segments along x, then along y, each between two points in
// range, in green.
TEST(WireframeStage, DrawsTheDefinitionSetGridUnderTheSurface) {
    auto s = wireScene(1);
    s->Options.wf.ShwDefSet = true;
    for (int a = 0; a <= 1; ++a)
        for (int b = 0; b <= 1; ++b)
            s->DefSetPoints[1][a][b] = {true, GridPixel(a, b)};
    const std::vector<CanvasRecord> lines = paintedLines(*s);
    ASSERT_EQ(lines.size(), 8u);
    const Segment definitionSet[4] = {{0, 0, 1, 0}, {0, 1, 1, 1}, {0, 0, 0, 1}, {1, 0, 1, 1}};
    for (size_t i = 0; i < 4; ++i) {
        expectSegment(lines[i], definitionSet[i]);
        EXPECT_EQ(lines[i].Pen, (Rgb{127, 175, 127}));
    }
    EXPECT_EQ(lines[4].Pen, colors::Black);

    s->DefSetPoints[1][1][1].InRange = false;
    EXPECT_EQ(paintedLines(*s).size(), 4u + 2u);
}

} // namespace
