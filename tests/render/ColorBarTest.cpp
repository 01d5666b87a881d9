// The colour bar of the height colourings: where it is painted, its colours and its numbers.

#include "PaintFixture.h"
#include "render/ColorMap.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Bar {
    std::vector<CanvasRecord> Rows;   // the map, one rectangle per pixel row, top down
    std::vector<CanvasRecord> Labels; // bottom up
};

// The bar of a paint: the rectangles after the graph's clearing, and the texts.
Bar paintedBar(SceneState& s, RecordingCanvas& canvas) {
    PaintArranged(s, canvas);
    Bar bar;
    for (const CanvasRecord& r : canvas.Of(CanvasOp::FillRect))
        if (r.Y2() - r.Y1() == 1)
            bar.Rows.push_back(r);
    bar.Labels = canvas.Of(CanvasOp::TextOut);
    return bar;
}

std::unique_ptr<SceneState> coloredScene(Coloring coloring, DrawingMode mode) {
    auto s = MakeScene();
    s->ViewParts = ViewPartSet{ViewPart::Surface};
    s->DrawMode = mode;
    s->Options.wfShwRngBox = false;
    s->Options.Colors = coloring;
    FillGrid(*s, mode == DrawingMode::Render ? RenderGrid : WireGrid, 2);
    return s;
}

std::vector<std::string> texts(const std::vector<CanvasRecord>& labels) {
    std::vector<std::string> out;
    for (const CanvasRecord& r : labels)
        out.push_back(r.Text);
    return out;
}

// The map runs from its low end at the bottom to its high end at the top, right of the middle of
// the graph and inside it, numbered at its ends, middle and quarters, numbers apart.
TEST(ColorBar, ShowsTheMapWithItsHeights) {
    const struct {
        const char* name;
        Coloring coloring;
        DrawingMode mode;
        Extended centerZ, radiusZ;
        Rgb bottom, top;
        std::vector<std::string> numbers;
    } rows[] = {
        {"height",
         Coloring::Height,
         DrawingMode::Render,
         0,
         1,
         sequentialColor(0),
         sequentialColor(1),
         {"-1", "-0.5", "0", "0.5", "1"}},
        {"shaded wireframe",
         Coloring::Shaded,
         DrawingMode::Wireframe,
         10,
         2,
         sequentialColor(0),
         sequentialColor(1),
         {"8", "9", "10", "11", "12"}},
        {"diverging about 0",
         Coloring::Diverging,
         DrawingMode::Render,
         2,
         1,
         divergingColor(-1),
         divergingColor(1),
         {"-3", "-1.5", "0", "1.5", "3"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto s = coloredScene(row.coloring, row.mode);
        s->Center.z = row.centerZ;
        s->Radius.z = row.radiusZ;
        RecordingCanvas canvas;
        const Bar bar = paintedBar(*s, canvas);
        ASSERT_GT(bar.Rows.size(), 100u);
        EXPECT_EQ(bar.Rows.front().Brush, row.top);
        EXPECT_EQ(bar.Rows.back().Brush, row.bottom);
        for (size_t k = 1; k < bar.Rows.size(); ++k)
            EXPECT_EQ(bar.Rows[k].Y1(), bar.Rows[k - 1].Y1() + 1);
        EXPECT_GT(bar.Rows.front().X1(), canvas.Width() / 2);
        EXPECT_EQ(texts(bar.Labels), row.numbers);
        for (size_t k = 0; k < bar.Labels.size(); ++k) {
            const CanvasRecord& label = bar.Labels[k];
            EXPECT_GT(label.X1(), bar.Rows.front().X2());
            EXPECT_LE(label.X1() + canvas.TextWidth(label.Text), canvas.Width());
            EXPECT_GE(label.Y1(), 0);
            EXPECT_LE(label.Y1() + RecordingCanvas::LineHeight, canvas.Height());
            if (k > 0) {
                EXPECT_LE(label.Y1() + RecordingCanvas::LineHeight, bar.Labels[k - 1].Y1());
            }
        }
    }
}

// No bar with the sign colours, without a surface, or in a graph too small for it.
TEST(ColorBar, OnlyWhereItFits) {
    auto parts = coloredScene(Coloring::Parts, DrawingMode::Render);
    RecordingCanvas wide;
    EXPECT_TRUE(paintedBar(*parts, wide).Rows.empty());

    auto dragged = coloredScene(Coloring::Height, DrawingMode::None);
    RecordingCanvas during;
    EXPECT_TRUE(paintedBar(*dragged, during).Rows.empty());

    for (const auto& [w, h] : {std::pair{60, 298}, std::pair{568, 60}, std::pair{0, 0}}) {
        auto s = coloredScene(Coloring::Height, DrawingMode::Render);
        RecordingCanvas small(w, h);
        const Bar bar = paintedBar(*s, small);
        EXPECT_TRUE(bar.Rows.empty() && bar.Labels.empty()) << w << "x" << h;
    }
}

} // namespace
