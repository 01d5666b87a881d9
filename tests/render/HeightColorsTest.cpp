// The height colourings: the colour maps, the lit cells of the shaded colouring, the cell outlines
// and the wireframe's lines.

#include "render/HeightColors.h"

#include "PaintFixture.h"
#include "render/ColorMap.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

// CIE L* of an sRGB colour, 0 (black) to 100 (white).
double lightness(Rgb c) {
    auto linear = [](uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    const double y = 0.2126 * linear(c.R) + 0.7152 * linear(c.G) + 0.0722 * linear(c.B);
    return y > 216.0 / 24389 ? 116 * std::cbrt(y) - 16 : y * 24389.0 / 27;
}

// Lightness along the map at `steps` + 1 even positions from `from` to `to`.
template <class Map> std::vector<double> lightnessAlong(Map map, double from, double to) {
    constexpr int steps = 200;
    std::vector<double> l;
    for (int k = 0; k <= steps; ++k)
        l.push_back(lightness(map(from + (to - from) * k / steps)));
    return l;
}

// Never darker from one step to the next (whole-number components can repeat a colour), and
// clearly lighter at the end.
void expectRising(const std::vector<double>& l, const char* what) {
    for (size_t k = 1; k < l.size(); ++k)
        EXPECT_GE(l[k], l[k - 1]) << what << " at step " << k;
    EXPECT_GT(l.back(), l.front() + 40) << what;
}

TEST(ColorMap, SequentialRunsFromDarkVioletToYellowEverLighter) {
    EXPECT_EQ(sequentialColor(0), (Rgb{68, 1, 84}));
    EXPECT_EQ(sequentialColor(1), (Rgb{253, 231, 37}));
    EXPECT_EQ(sequentialColor(-3), sequentialColor(0));
    EXPECT_EQ(sequentialColor(7), sequentialColor(1));
    EXPECT_EQ(sequentialColor(std::nan("")), sequentialColor(0));
    expectRising(lightnessAlong(sequentialColor, 0, 1), "sequential");
}

// Lightest at 0, darker towards either end, blue below 0 and red above.
TEST(ColorMap, DivergingIsLightestAtZero) {
    const Rgb low = divergingColor(-1);
    const Rgb high = divergingColor(1);
    EXPECT_GT(low.B, low.R);
    EXPECT_GT(high.R, high.B);
    EXPECT_EQ(divergingColor(std::nan("")), divergingColor(0));
    EXPECT_EQ(divergingColor(-5), low);
    expectRising(lightnessAlong(divergingColor, -1, 0), "blue half");
    expectRising(lightnessAlong(divergingColor, 1, 0), "red half");
}

// A cap of a sphere over the definition set, on a 20 x 20 grid from -1 to 1.
std::unique_ptr<SceneState> sphereCap(Coloring coloring) {
    auto s = MakeScene();
    s->ViewParts = ViewPartSet{ViewPart::Surface};
    s->Options.Colors = coloring;
    FillGrid(*s, RenderGrid, 20);
    for (int32_t i = 0; i <= 20; ++i)
        for (int32_t j = 0; j <= 20; ++j) {
            const Extended x = -1 + i / 10.0L;
            const Extended y = -1 + j / 10.0L;
            s->Samples[RenderGrid][i][j].P = {x, y,
                                              std::sqrt(std::max(0.0L, 2.5L - x * x - y * y))};
        }
    return s;
}

// The fill of cell (i, j) as painted: found by its first corner.
Rgb paintedFill(const std::vector<CanvasRecord>& cells, int32_t i, int32_t j) {
    for (const CanvasRecord& cell : cells)
        if (SamePoint(cell.Points.at(0), GridCanvasPixel(i, j)))
            return cell.Brush;
    ADD_FAILURE() << "no cell at " << i << "," << j;
    return {};
}

std::vector<CanvasRecord> paintedCells(SceneState& s) {
    RecordingCanvas canvas;
    PaintArranged(s, canvas);
    return canvas.Of(CanvasOp::Polygon);
}

// The light comes from above and from -x and +y: of two cells at the same height on the cap, the
// one facing the light is lit more than the one facing away; unshaded, the two are alike.
TEST(Shading, DarkensTheCapAwayFromTheLight) {
    auto s = sphereCap(Coloring::Shaded);
    const std::vector<CanvasRecord> cells = paintedCells(*s);
    ASSERT_EQ(cells.size(), 400u);
    EXPECT_GT(lightness(paintedFill(cells, 3, 16)), lightness(paintedFill(cells, 16, 3)) + 10);
    EXPECT_GT(lightness(paintedFill(cells, 2, 9)), lightness(paintedFill(cells, 17, 10)) + 10);
    EXPECT_GT(lightCosine(*s, RenderGrid, 3, 16), lightCosine(*s, RenderGrid, 16, 3));

    auto flat = sphereCap(Coloring::Height);
    const std::vector<CanvasRecord> plain = paintedCells(*flat);
    EXPECT_EQ(paintedFill(plain, 3, 16), paintedFill(plain, 16, 3));
    EXPECT_EQ(paintedFill(plain, 2, 9), paintedFill(plain, 17, 10));
}

// A grid whose heights are equal or undefined has no slope to light: the cells face up.
TEST(Shading, AFlatOrDegenerateCellFacesUp) {
    auto s = MakeScene();
    FillGrid(*s, RenderGrid, 2, 0.5);
    const double up = lightCosine(*s, RenderGrid, 0, 0);
    EXPECT_GT(up, 0);
    EXPECT_LT(up, 1);
    s->Samples[RenderGrid][1][1].P.z = std::numeric_limits<Extended>::infinity();
    EXPECT_EQ(lightCosine(*s, RenderGrid, 0, 0), up);
}

struct MapCase {
    const char* name;
    Coloring coloring;
    Extended centerZ, radiusZ, z;
    Rgb expected;
};

class HeightColorOf : public testing::TestWithParam<MapCase> {};

// The sequential map spans the z range of the definition set; the diverging one is centred on 0.
TEST_P(HeightColorOf, SpansTheRangeOfTheSet) {
    const MapCase& c = GetParam();
    auto s = MakeScene();
    s->Options.Colors = c.coloring;
    s->Center.z = c.centerZ;
    s->Radius.z = c.radiusZ;
    EXPECT_EQ(HeightColors(*s, RenderGrid).Of(c.z), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    HeightColors, HeightColorOf,
    testing::Values(MapCase{"BottomOfTheSet", Coloring::Height, 10, 2, 8, sequentialColor(0)},
                    MapCase{"TopOfTheSet", Coloring::Height, 10, 2, 12, sequentialColor(1)},
                    MapCase{"Middle", Coloring::Height, 10, 2, 10, sequentialColor(0.5)},
                    MapCase{"NegativeRadius", Coloring::Height, 10, -2, 12, sequentialColor(1)},
                    MapCase{"BeyondTheTop", Coloring::Height, 0, 1, 1e300L, sequentialColor(1)},
                    MapCase{"DivergingZero", Coloring::Diverging, 10, 2, 0, divergingColor(0)},
                    MapCase{"DivergingTop", Coloring::Diverging, 10, 2, 12, divergingColor(1)},
                    MapCase{"DivergingNegative", Coloring::Diverging, 10, 2, -6,
                            divergingColor(-0.5)}),
    [](const testing::TestParamInfo<MapCase>& info) { return info.param.name; });

struct EdgeCase {
    const char* name;
    Coloring coloring;
    CellEdges edges;
    double pixelRatio; // the fixture's cells are 10 image pixels wide
    bool outlined;
};

class CellOutlines : public testing::TestWithParam<EdgeCase> {};

// Without an outline a cell's pen is its fill; with one, the sign colouring keeps its black and
// the height colourings a darker shade of the fill.
TEST_P(CellOutlines, FollowTheEdgesOption) {
    const EdgeCase& c = GetParam();
    auto s = MakeScene();
    s->ViewParts = ViewPartSet{ViewPart::Surface};
    s->Options.Colors = c.coloring;
    s->Options.Edges = c.edges;
    s->PixelRatio = c.pixelRatio;
    FillGrid(*s, RenderGrid, 3, 0.25);
    const std::vector<CanvasRecord> cells = paintedCells(*s);
    ASSERT_EQ(cells.size(), 9u);
    for (const CanvasRecord& cell : cells) {
        if (!c.outlined)
            EXPECT_EQ(cell.Pen, cell.Brush);
        else if (c.coloring == Coloring::Parts)
            EXPECT_EQ(cell.Pen, colors::Black);
        else
            EXPECT_LT(lightness(cell.Pen), lightness(cell.Brush) - 10);
    }
}

INSTANTIATE_TEST_SUITE_P(
    RenderStage, CellOutlines,
    testing::Values(EdgeCase{"PartsOn", Coloring::Parts, CellEdges::On, 3, true},
                    EdgeCase{"PartsOff", Coloring::Parts, CellEdges::Off, 1, false},
                    EdgeCase{"HeightOn", Coloring::Height, CellEdges::On, 1, true},
                    EdgeCase{"ShadedOff", Coloring::Shaded, CellEdges::Off, 1, false},
                    EdgeCase{"AutoLargeCells", Coloring::Height, CellEdges::Auto, 1, true},
                    EdgeCase{"AutoFourPixels", Coloring::Height, CellEdges::Auto, 2.5, true},
                    EdgeCase{"AutoSmallCells", Coloring::Diverging, CellEdges::Auto, 3, false}),
    [](const testing::TestParamInfo<EdgeCase>& info) { return info.param.name; });

// In the height colourings a wireframe segment takes the map's colour of the point it runs to,
// whatever the sign box says; shading has no faces to light.
TEST(WireframeStage, TakesTheMapsColoursByHeight) {
    for (Coloring coloring : {Coloring::Height, Coloring::Shaded}) {
        auto s = MakeScene();
        s->DrawMode = DrawingMode::Wireframe;
        s->ViewParts = ViewPartSet{ViewPart::Surface};
        s->Options.wfShwRngBox = false;
        s->Options.wf.ShwDefSet = false;
        s->Options.wf.ColDifVal = true;
        s->Options.Colors = coloring;
        FillGrid(*s, WireGrid, 1, -1);
        s->Samples[WireGrid][1][1].P.z = 1;
        RecordingCanvas canvas;
        PaintArranged(*s, canvas);
        // The surface's four segments come first, the colour bar's lines after them.
        std::vector<CanvasRecord> lines = canvas.Of(CanvasOp::Line);
        ASSERT_GE(lines.size(), 4u);
        lines.resize(4);
        for (const CanvasRecord& line : lines) {
            const bool toTop = SamePoint(line.Points[1], GridCanvasPixel(1, 1));
            EXPECT_EQ(line.Pen, toTop ? sequentialColor(1) : sequentialColor(0)) << line;
        }
    }
}

} // namespace
