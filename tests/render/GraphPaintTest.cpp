// The frame of the painter: what is drawn in which order, and what it leaves behind.

#include "render/GraphPaint.h"

#include "PaintFixture.h"
#include "render/RefreshTick.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// These strings are compared whole with what Tag builds for a record, so they must follow its
// format: the pen colour with its width for a line, pen and brush for a polygon. Coordinates are
// not part of a tag, so only the kind, look, order and number of the drawing operations are pinned
// here.
const std::string Clear = "FillRect (255,255,255)";
const std::string SurfaceLine = "Line (0,0,0)/1";
const std::string ScaleBoxLine = "Line (127,175,127)/1";
const std::string GreyLine = "Line (127,127,127)/1";
const std::string Label = "TextOut (127,127,127) on (255,255,255)";
// The crosses are drawn as three wide white lines and then three thin grey ones. All the white
// ones come first, which is why they form one run of 3 instead of alternating with the grey.
const std::string OriginBand = "Line (255,255,255)/3";
const std::string Cell = "Polygon (0,0,0) on (192,192,192)";
const Runs BaseInScaleMode = {{"Line (127,127,127)/3", 1}, {"Line (175,63,63)/1", 1},
                              {"Line (127,127,127)/3", 1}, {"Line (63,175,63)/1", 1},
                              {"Line (127,127,127)/3", 1}, {"Line (63,63,175)/1", 1}};

// Joins the lists without merging at the seam, whereas RunsOf merges equal neighbours. A part must
// not begin with the tag the part before it ends with, or the expectation could never match.
// GreyLine before BaseInScaleMode is fine, as the widths 1 and 3 make different tags.
Runs concat(std::initializer_list<Runs> parts) {
    Runs all;
    for (const Runs& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Both grids one cell wide, every point in range; Center off the origin so both crosses show.
std::unique_ptr<SceneState> layeredScene() {
    auto s = MakeScene();
    // One interval gives four points: a single polygon in render mode, four segments in wireframe
    // mode.
    FillGrid(*s, 0, 1, 0.5L);
    FillGrid(*s, 1, 1, 0.5L);
    // Keeps the definition set out of the wireframe, so that its black lines are the surface's
    // four and nothing else.
    s->Options.wf.ShwDefSet = false;
    s->Center = {0.25L, 0, 0};
    return s;
}

// One picture: setup changes the scene of layeredScene before the paint, and Layers holds the
// complete expected runs from the bottom up. The name becomes part of the test's name, so it must
// be unique and made of letters, digits or underscores.
struct FrameCase {
    const char* name;
    std::function<void(SceneState&)> setup;
    Runs layers;
};

class FrameLayers : public testing::TestWithParam<FrameCase> {};

TEST_P(FrameLayers, PaintsTheLayersBottomToTop) {
    auto s = layeredScene();
    GetParam().setup(*s);
    RecordingCanvas canvas;
    PaintArranged(*s, canvas);
    const Runs runs = RunsOf(canvas.Records);
    // The whole list is compared, so an extra, missing or swapped layer fails as well as a wrong
    // count.
    EXPECT_EQ(runs, GetParam().layers) << "got:\n" << DescribeRuns(runs);
}

INSTANTIATE_TEST_SUITE_P(
    Frame, FrameLayers,
    testing::Values(
        FrameCase{"WireframeEveryPart",
                  [](SceneState& s) {
                      s.DrawMode = DrawingMode::Wireframe;
                      s.ViewParts = ViewPartSet{ViewPart::Base, ViewPart::Surface, ViewPart::Origin,
                                                ViewPart::ScaleBox};
                  },
                  concat({{{Clear, 1},
                           {SurfaceLine, 4},
                           {ScaleBoxLine, 24},
                           {GreyLine, 12},
                           {Label, 8},
                           {OriginBand, 3},
                           {GreyLine, 3}},
                          BaseInScaleMode})},
        FrameCase{"ErrorKeepsBoxesAndCrosses",
                  [](SceneState& s) {
                      s.DrawMode = DrawingMode::Wireframe;
                      s.ViewParts = ViewPartSet{ViewPart::Base, ViewPart::Surface, ViewPart::Origin,
                                                ViewPart::ScaleBox};
                      // The expected list is that of the case before without its four surface
                      // lines; an equation error takes away nothing else.
                      s.Eq.Error = true;
                  },
                  concat({{{Clear, 1},
                           {ScaleBoxLine, 24},
                           {GreyLine, 12},
                           {Label, 8},
                           {OriginBand, 3},
                           {GreyLine, 3}},
                          BaseInScaleMode})},
        FrameCase{
            "DragShowsNoSurface",
            [](SceneState& s) {
                // With no mode drawn, the boxes, crosses and axes still appear, in the same order
                // as with an equation error.
                s.DrawMode = DrawingMode::None;
                s.ViewParts = ViewPartSet{ViewPart::Base, ViewPart::Origin, ViewPart::ScaleBox};
            },
            concat({{{Clear, 1},
                     {ScaleBoxLine, 24},
                     {GreyLine, 12},
                     {Label, 8},
                     {OriginBand, 3},
                     {GreyLine, 3}},
                    BaseInScaleMode})},
        FrameCase{"WireframeWithoutRangeBox",
                  [](SceneState& s) {
                      s.DrawMode = DrawingMode::Wireframe;
                      s.ViewParts = ViewPartSet{ViewPart::Base, ViewPart::Surface};
                      s.Options.wfShwRngBox = false;
                  },
                  concat({{{Clear, 1}, {SurfaceLine, 4}}, BaseInScaleMode})},
        FrameCase{
            "RenderWithCrossesOnTop",
            [](SceneState& s) {
                // DrawMode is left as the scene is created, which paints the cell as a polygon.
                // The crosses follow the cell and the base comes last, so both lie over the
                // surface.
                s.ViewParts = ViewPartSet{ViewPart::Base, ViewPart::Surface, ViewPart::Origin};
            },
            concat({{{Clear, 1}, {Cell, 1}, {OriginBand, 3}, {GreyLine, 3}}, BaseInScaleMode})},
        FrameCase{
            "RenderWithAxesInTheList",
            [](SceneState& s) {
                s.ViewParts = ViewPartSet{ViewPart::Base, ViewPart::Surface, ViewPart::Origin};
                // The axes now belong to the depth-sorted list, so the separate layers after the
                // surface drop out: although Base and Origin are both on, the picture ends with
                // the cell.
                s.Options.BasAllVis = false;
                s.Options.rr.BaseSize = 0;
            },
            {{Clear, 1}, {Cell, 1}}},
        FrameCase{"RenderWithError",
                  [](SceneState& s) {
                      s.ViewParts = ViewPartSet{ViewPart::Base, ViewPart::Surface};
                      s.Eq.Error = true;
                  },
                  concat({{{Clear, 1}}, BaseInScaleMode})},
        FrameCase{"AboutPaintsNothing",
                  [](SceneState& s) {
                      s.DrawMode = DrawingMode::Wireframe;
                      s.ViewParts = ViewPartSet{ViewPart::Base, ViewPart::Surface, ViewPart::Origin,
                                                ViewPart::ScaleBox};
                      // Replaces the Scale item chosen by MakeScene. Even the white clearing is
                      // left out, so the expected list is empty.
                      s.SideMenu.Selected = itemIndex(SideItem::About);
                  },
                  {}}),
    [](const testing::TestParamInfo<FrameCase>& info) { return info.param.name; });

TEST(GraphPaint, LeavesTheBrushWhiteAndThePenThin) {
    auto s = layeredScene();
    s->ViewParts = ViewPartSet{ViewPart::Base, ViewPart::Surface, ViewPart::Origin};
    RecordingCanvas canvas;
    PaintArranged(*s, canvas);
    // Makes sure the grey cell brush was really in use during the paint; without a painted cell,
    // the white brush left over from the clearing would pass the check below unnoticed.
    ASSERT_EQ(canvas.CountOf(CanvasOp::Polygon), 1u);
    EXPECT_EQ(canvas.BrushColor(), colors::White);
    EXPECT_EQ(canvas.PenWidth(), 1);
}

TEST(GraphPaint, ClearsTheWholeImage) {
    auto s = MakeScene();
    // A size unlike the fixture's 568 x 298 graph, so the fill must take its extent from the
    // canvas. X2 and Y2 are the full width and height, 301 and 77.
    RecordingCanvas canvas(301, 77);
    PaintArranged(*s, canvas);
    const std::vector<CanvasRecord> fills = canvas.Of(CanvasOp::FillRect);
    // No view part is on, so the clearing is the one rectangle. The height colourings would add
    // one per pixel row of their colour bar.
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].X1(), 0);
    EXPECT_EQ(fills[0].Y1(), 0);
    EXPECT_EQ(fills[0].X2(), 301);
    EXPECT_EQ(fills[0].Y2(), 77);
}

TEST(GraphPaint, AboutLeavesTheHandlesAlone) {
    auto s = MakeScene();
    s->SideMenu.Selected = itemIndex(SideItem::About);
    s->ViewParts = ViewPartSet{ViewPart::Base};
    // A marker no placing would give here, since the centre handle belongs at CenterX, 284. That
    // it survives shows that neither arrangeFrame nor the painter touched the handles.
    s->BaseCenter.X = -7;
    RecordingCanvas canvas;
    PaintArranged(*s, canvas);
    EXPECT_TRUE(canvas.Records.empty()) << canvas.Dump();
    EXPECT_EQ(s->BaseCenter.X, -7);
}

// The handles are placed with the base size left by the last base paint; with the axes sorted
// into the list no base paint runs, so an older size stays in force.
TEST(GraphPaint, PlacesTheHandlesWithTheBaseSizeInForce) {
    auto s = MakeScene();
    s->ViewParts = ViewPartSet{ViewPart::Base, ViewPart::Surface};
    s->Options.BasAllVis = false;
    s->Options.rr.BaseSize = 5;
    // The size in force differs from the 5 asked for in the options, so the handles show which of
    // the two was used: 10 pixels per unit of size puts them 30 pixels out for 3 and 50 for 5.
    // Screen Y grows downwards, so the z handle is at CenterY - 30.
    s->BaseSize = 3;
    RecordingCanvas canvas;
    PaintArranged(*s, canvas);
    EXPECT_EQ(s->BaseSize, 3);
    EXPECT_EQ(s->BaseCenter.X, CenterX);
    EXPECT_EQ(s->BaseCenter.Y, CenterY);
    EXPECT_EQ(s->BaseEndX.X, CenterX + 30);
    EXPECT_EQ(s->BaseEndZ.Y, CenterY - 30);

    // Now the base is painted on its own, and a single paint is enough for both the size in force
    // and the handles to take over the 5.
    s->Options.BasAllVis = true;
    PaintArranged(*s, canvas);
    EXPECT_EQ(s->BaseSize, 5);
    EXPECT_EQ(s->BaseEndX.X, CenterX + 50);
}

// A stale grid is sampled and projected again before its mode paints it.
TEST(RefreshTick, ResamplesTheStaleGridOfTheDrawnMode) {
    for (DrawingMode mode : {DrawingMode::Render, DrawingMode::Wireframe}) {
        SCOPED_TRACE(mode == DrawingMode::Render ? "render" : "wireframe");
        auto s = MakeScene();
        s->Eq = surfaceEquation();
        s->Eq.SetText("x*y");
        // An equation error would suppress the surface, and the counts at the end would then fail
        // for the wrong reason.
        ASSERT_FALSE(s->Eq.Error);
        s->DrawMode = mode;
        // With no other part on, and the definition set and range box switched off below, the
        // polygons or lines counted at the end can only be the surface's.
        s->ViewParts = ViewPartSet{ViewPart::Surface};
        s->Options.rr.ShwDefSet = false;
        s->Options.wf.ShwDefSet = false;
        s->Options.wfShwRngBox = false;
        s->Options.rr.GrdDns = 1;
        s->Options.wf.GrdDns = 1;
        // Only the grid of the drawn mode is marked stale. Nothing is filled by hand here, so the
        // samples and points checked below must come from the tick itself.
        s->RenderGridStale = mode == DrawingMode::Render;
        s->WireGridStale = mode == DrawingMode::Wireframe;
        s->NeedRedraw = true;
        RecordingCanvas canvas;
        EXPECT_TRUE(refreshTick(*s, canvas));
        EXPECT_FALSE(s->RenderGridStale);
        EXPECT_FALSE(s->WireGridStale);
        const int g = mode == DrawingMode::Render ? 0 : 1;
        // With one interval the grid points are the corners of the set, at -1 and 1. Point (1, 0)
        // has one coordinate 1 and the other -1, so x*y is -1; point (1, 1) has x = 1 and lands at
        // pixel 284 + 142 = 426.
        EXPECT_EQ(s->Samples[g][1][0].P.z, -1);
        EXPECT_EQ(s->Points[g][1][1].S.X, CenterX + PixelsPerUnit);
        EXPECT_EQ(canvas.CountOf(mode == DrawingMode::Render ? CanvasOp::Polygon : CanvasOp::Line),
                  mode == DrawingMode::Render ? 1u : 4u)
            << canvas.Dump();
    }
}

struct ProgressCase {
    const char* name;
    std::function<void(SceneState&)> setup;
    std::vector<int32_t> positions;
};

// 100 surface cells and one definition-set cell: OrdLast is 100.
void hundredAndOneEntries(SceneState& s) {
    // Must come first: FillGrid puts every definition-set point it covers out of range, which
    // would undo the loop below. The loop then brings in the four corners of one cell.
    FillGrid(s, 0, 10);
    for (int a = 0; a <= 1; ++a)
        for (int b = 0; b <= 1; ++b)
            s.DefSetPoints[0][a][b].InRange = true;
}

// A 0 before the list starts, then one value per tenth at entries 0, 10 and so on to 100, and a
// closing 100. That is why both 0 and 100 appear twice.
const std::vector<int32_t> HundredAndOne = {0, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100};

class Progress : public testing::TestWithParam<ProgressCase> {};

TEST_P(Progress, MovesTheBarInTensThenToTheEnd) {
    auto s = MakeScene();
    // Set before setup runs, so that a case can switch the bar off again or choose other view
    // parts.
    s->Options.ShwPrg = true;
    s->ViewParts = ViewPartSet{ViewPart::Surface};
    GetParam().setup(*s);
    std::vector<int32_t> positions;
    RecordingCanvas canvas;
    PaintArranged(*s, canvas, [&](int32_t p) { positions.push_back(p); });
    EXPECT_EQ(positions, GetParam().positions);
}

// Painting the list reports 0 at the start and 100 at the end, even when it is empty or too short
// for steps between. Where no list is painted, in wireframe mode or without the surface part, only
// the closing 100 is reported.
INSTANTIATE_TEST_SUITE_P(
    Frame, Progress,
    testing::Values(
        ProgressCase{"HundredAndOneEntries", hundredAndOneEntries, HundredAndOne},
        // Entries skipped by the sign filter still move the bar.
        ProgressCase{"HundredAndOneHiddenEntries",
                     [](SceneState& s) {
                         hundredAndOneEntries(s);
                         // FillGrid gives the points the height 1, so hiding positive values hides
                         // the surface cells while they stay in the list and are counted.
                         s.Options.rr.ShwPosVal = false;
                     },
                     HundredAndOne},
        // 9801 cells: many entries share each tenth, and the bar is set once per tenth.
        ProgressCase{"NinetyNineSquared", [](SceneState& s) { FillGrid(s, 0, MaxGridDensity); },
                     HundredAndOne},
        ProgressCase{"OneEntry", [](SceneState& s) { FillGrid(s, 0, 1); }, {0, 100}},
        ProgressCase{"EmptyList", [](SceneState& s) { s.Options.rr.GrdDns = 1; }, {0, 100}},
        ProgressCase{
            "WireframeMode", [](SceneState& s) { s.DrawMode = DrawingMode::Wireframe; }, {100}},
        ProgressCase{"NoSurfacePart",
                     [](SceneState& s) { s.ViewParts = ViewPartSet{ViewPart::Base}; },
                     {100}},
        ProgressCase{"EquationError",
                     [](SceneState& s) {
                         // The list is filled on purpose: the error alone must silence the bar,
                         // including the closing 100.
                         hundredAndOneEntries(s);
                         s.Eq.Error = true;
                     },
                     {}},
        ProgressCase{"BarSwitchedOff",
                     [](SceneState& s) {
                         hundredAndOneEntries(s);
                         s.Options.ShwPrg = false;
                     },
                     {}}),
    [](const testing::TestParamInfo<ProgressCase>& info) { return info.param.name; });

} // namespace
