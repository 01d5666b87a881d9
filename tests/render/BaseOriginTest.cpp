// The base cross at Center, its dot at base size 0, and the origin cross.

#include "render/BaseOrigin.h"

#include "PaintFixture.h"
#include "render/GraphPaint.h"

#include <gtest/gtest.h>

namespace {

// Expected pen of one recorded line.
struct Stroke {
    int32_t width;
    Rgb color;
};

// One row of the table: the selected side menu item, the selected axes and the six strokes that
// must result.
struct BaseCase {
    const char* name;
    int32_t selectedItem;
    bool selX, selY, selZ;
    Stroke strokes[6]; // per axis x, y, z: the wide band, then the thin line
};

// The dark colours belong to the thin lines of unselected axes; Green is the band of a selected y
// axis in Scale mode.
const Rgb DarkRed{175, 63, 63}, DarkGreen{63, 175, 63}, DarkBlue{63, 63, 175};
const Rgb Green{0, 175, 0};

class BaseColors : public testing::TestWithParam<BaseCase> {};

// Each axis is a 3-pixel band with a 1-pixel line along it, from BaseCenter to its end,
// 50 pixels long at base size 5.
TEST_P(BaseColors, MarkTheSelectedAxes) {
    // Paints the whole scene with only the base switched on, then compares the recorded lines in
    // drawing order.
    const BaseCase& c = GetParam();
    auto s = MakeScene();
    s->ViewParts = ViewPartSet{ViewPart::Base};
    s->SideMenu.Selected = c.selectedItem;
    SetAxisSel(*s, c.selX, c.selY, c.selZ);
    RecordingCanvas canvas;
    PaintArranged(*s, canvas);
    const std::vector<CanvasRecord> lines = canvas.Of(CanvasOp::Line);
    // Stops the test on a wrong count, since the loop below indexes six lines.
    ASSERT_EQ(lines.size(), 6u) << canvas.Dump();
    // In this view x runs to the right and z up, which lowers the screen Y. The y axis points
    // along the line of sight, so both its ends fall on the centre.
    const CanvasPoint ends[3] = {
        {CenterX + 50, CenterY}, {CenterX, CenterY}, {CenterX, CenterY - 50}};
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].PenWidth, c.strokes[i].width);
        EXPECT_EQ(lines[i].Pen, c.strokes[i].color);
        EXPECT_TRUE(SamePoint(lines[i].Points[0], {CenterX, CenterY}));
        // Two strokes belong to each axis, so i / 2 picks it: 0 and 1 are x, 2 and 3 are y, 4 and
        // 5 are z.
        EXPECT_TRUE(SamePoint(lines[i].Points[1], ends[i / 2])) << lines[i];
    }
    // The wide pen must not leak into whatever is painted next.
    EXPECT_EQ(canvas.PenWidth(), 1);
    // The ends kept in the scene have to agree with the ends of the drawn lines.
    EXPECT_EQ(s->BaseEndX.X, CenterX + 50);
    EXPECT_EQ(s->BaseEndZ.Y, CenterY - 50);
}

// In Render mode the bands stay white whatever is selected, and a selected axis shows only by its
// thin line turning white. In Scale mode an unselected band is grey, while a selected one takes
// its axis's colour around a white line.
INSTANTIATE_TEST_SUITE_P(Base, BaseColors,
                         testing::Values(BaseCase{"RenderMode",
                                                  itemIndex(SideItem::Render),
                                                  false,
                                                  false,
                                                  false,
                                                  {{3, colors::White},
                                                   {1, DarkRed},
                                                   {3, colors::White},
                                                   {1, DarkGreen},
                                                   {3, colors::White},
                                                   {1, DarkBlue}}},
                                         BaseCase{"RenderModeWithSelection",
                                                  itemIndex(SideItem::Render),
                                                  true,
                                                  false,
                                                  false,
                                                  {{3, colors::White},
                                                   {1, colors::White},
                                                   {3, colors::White},
                                                   {1, DarkGreen},
                                                   {3, colors::White},
                                                   {1, DarkBlue}}},
                                         BaseCase{"ScaleModeWithY",
                                                  itemIndex(SideItem::Scale),
                                                  false,
                                                  true,
                                                  false,
                                                  {{3, colors::Grey},
                                                   {1, DarkRed},
                                                   {3, Green},
                                                   {1, colors::White},
                                                   {3, colors::Grey},
                                                   {1, DarkBlue}}},
                                         BaseCase{"ScaleModeWithXAndZ",
                                                  itemIndex(SideItem::Scale),
                                                  true,
                                                  false,
                                                  true,
                                                  {{3, colors::Red},
                                                   {1, colors::White},
                                                   {3, colors::Grey},
                                                   {1, DarkGreen},
                                                   {3, colors::Blue},
                                                   {1, colors::White}}}),
                         [](const testing::TestParamInfo<BaseCase>& info) {
                             // The name becomes part of the test's name, so it must be unique in
                             // the table and hold only letters, digits and underscores.
                             return info.param.name;
                         });

// Center lies off the origin, which projects to (213, 220).
std::unique_ptr<SceneState> offCenterScene() {
    // At 142 pixels a unit, half a unit is 71 pixels, which puts the origin 71 to the left of the
    // centre and 71 below it.
    auto s = MakeScene();
    s->Center = {0.5L, 0, 0.5L};
    s->ViewParts = ViewPartSet{ViewPart::Base, ViewPart::Origin};
    return s;
}

// At base size 0 the base is a grey 3 x 3 dot at Center, and the axis ends stay where the base
// size left from before put them.
TEST(BasePaint, DrawsADotAtCenterForBaseSizeZero) {
    auto s = offCenterScene();
    s->Options.rr.BaseSize = 0;
    // Stands for the size left by an earlier paint. It differs from the option on purpose, so the
    // checks below can tell which of the two was used.
    s->BaseSize = 2;
    RecordingCanvas canvas;
    placeBaseHandles(*s);
    BasePaint(*s, canvas);
    // A single record also proves that no axis lines were drawn and that BasePaint leaves the
    // origin cross alone, although Origin is among the view parts.
    ASSERT_EQ(canvas.Records.size(), 1u) << canvas.Dump();
    const CanvasRecord& dot = canvas.Records[0];
    EXPECT_EQ(dot.Kind, CanvasOp::Ellipse);
    EXPECT_EQ(dot.Pen, colors::Grey);
    EXPECT_TRUE(SamePoint(dot.Points[0], {CenterX - 1, CenterY - 1}));
    EXPECT_TRUE(SamePoint(dot.Points[1], {CenterX + 1, CenterY + 1}));
    EXPECT_EQ(s->BaseCenter.X, CenterX);
    EXPECT_EQ(s->BaseCenter.Y, CenterY);
    // After both calls the scene has taken over the new size, although the axis ends still reflect
    // the old one.
    EXPECT_EQ(s->BaseSize, 0);
    // Two steps of 10 pixels from the old size 2; the new size 0 would have put the end on the
    // centre itself.
    EXPECT_EQ(s->BaseEndX.X, CenterX + 20);
    EXPECT_EQ(s->BaseEndX.Y, CenterY);
}

// At ratio 2 the picture is drawn twice as large in image pixels: the axes twice as long, the
// band a logical pixel on either side of a line that stays one image pixel wide, the dot of base
// size 0 twice as wide.
TEST(BasePaint, KeepsItsLogicalSizeAtRatioTwo) {
    auto s = MakeScene();
    s->PixelRatio = 2;
    // The graph's size is in image pixels, so it has to grow with the ratio, and UpdateScale must
    // follow to work from the new size.
    s->GraphWidth = 2 * DefaultGraphWidth;
    s->GraphHeight = 2 * DefaultGraphHeight;
    UpdateScale(*s);
    s->ViewParts = ViewPartSet{ViewPart::Base};
    RecordingCanvas canvas;
    PaintArranged(*s, canvas);
    const std::vector<CanvasRecord> lines = canvas.Of(CanvasOp::Line);
    ASSERT_EQ(lines.size(), 6u) << canvas.Dump();
    // One logical pixel is two image pixels here, so the band is 2 + 1 + 2 = 5 wide; at ratio 1
    // the same sum gives 1 + 1 + 1 = 3.
    EXPECT_EQ(lines[0].PenWidth, 5);
    EXPECT_EQ(lines[1].PenWidth, 1);
    EXPECT_TRUE(SamePoint(lines[0].Points[0], {2 * CenterX, 2 * CenterY}));
    EXPECT_TRUE(SamePoint(lines[0].Points[1], {2 * CenterX + 100, 2 * CenterY})) << lines[0];

    s->Options.rr.BaseSize = 0;
    // A fresh canvas keeps the lines recorded above out of the count.
    RecordingCanvas dotCanvas;
    BasePaint(*s, dotCanvas);
    ASSERT_EQ(dotCanvas.Records.size(), 1u) << dotCanvas.Dump();
    // One logical pixel on either side of the centre becomes two image pixels.
    EXPECT_TRUE(SamePoint(dotCanvas.Records[0].Points[0], {2 * CenterX - 2, 2 * CenterY - 2}));
    EXPECT_TRUE(SamePoint(dotCanvas.Records[0].Points[1], {2 * CenterX + 2, 2 * CenterY + 2}));
}

// The base size follows the drawing mode: the wireframe one outside render mode.
TEST(BasePaint, TakesTheBaseSizeOfTheDrawingMode) {
    // Both modes other than render must read the wireframe option. Only that option is set to 2,
    // so an end 20 pixels out shows that it was the one used.
    for (DrawingMode mode : {DrawingMode::Wireframe, DrawingMode::None}) {
        auto s = MakeScene();
        s->DrawMode = mode;
        s->ViewParts = ViewPartSet{ViewPart::Base};
        s->Options.wfShwRngBox = false;
        s->Options.wf.BaseSize = 2;
        RecordingCanvas canvas;
        placeBaseHandles(*s);
        BasePaint(*s, canvas);
        EXPECT_EQ(s->BaseSize, 2);
        EXPECT_EQ(s->BaseEndX.X, CenterX + 20);
    }
}

// Unlike the base, which finishes one axis before the next, this cross draws all three bands first
// and the thin lines after them, so no band can cover a line where the axes meet.
TEST(OriginPaint, DrawsAWhiteBandThenAGreyLineFromTheOrigin) {
    auto s = offCenterScene();
    s->DrawMode = DrawingMode::Wireframe;
    s->Options.wfShwRngBox = false;
    s->Options.wf.BaseSize = 2;
    RecordingCanvas canvas;
    placeBaseHandles(*s);
    OriginPaint(*s, canvas);
    const std::vector<CanvasRecord> lines = canvas.Of(CanvasOp::Line);
    ASSERT_EQ(lines.size(), 6u);
    // Center is half a unit along x and z, and 0.5 * 142 = 71.
    const CanvasPoint origin{CenterX - 71, CenterY + 71};
    const CanvasPoint ends[3] = {{origin.X + 20, origin.Y}, origin, {origin.X, origin.Y - 20}};
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // The first three records are the bands and the last three the lines, each in the order x,
        // y, z, so i % 3 picks the axis.
        EXPECT_EQ(lines[i].PenWidth, i < 3 ? 3 : 1);
        EXPECT_EQ(lines[i].Pen, i < 3 ? colors::White : colors::Grey);
        EXPECT_TRUE(SamePoint(lines[i].Points[0], origin)) << lines[i];
        EXPECT_TRUE(SamePoint(lines[i].Points[1], ends[i % 3])) << lines[i];
    }
    EXPECT_EQ(canvas.PenWidth(), 1);
}

// A scene in which one condition for the origin cross is not met.
struct NoOriginCase {
    const char* name;
    TVector center;
    ViewPart parts;
    int32_t baseSize;
};

class NoOriginCross : public testing::TestWithParam<NoOriginCase> {};

TEST_P(NoOriginCross, DrawsNothing) {
    const NoOriginCase& c = GetParam();
    auto s = MakeScene();
    s->Center = c.center;
    s->ViewParts = ViewPartSet{c.parts};
    s->Options.rr.BaseSize = c.baseSize;
    RecordingCanvas canvas;
    placeBaseHandles(*s);
    OriginPaint(*s, canvas);
    EXPECT_TRUE(canvas.Records.empty()) << canvas.Dump();
    // The base size is taken over from the options even when no cross is drawn.
    EXPECT_EQ(s->BaseSize, c.baseSize);
}

// Negative zero compares equal to zero, so it must count as being at the origin; comparing bytes
// instead would draw a cross there. The last two rows move Center off the origin, so that only the
// absent view part or the zero size can be what holds the cross back. Size 0 gives no dot here,
// unlike the base.
INSTANTIATE_TEST_SUITE_P(
    Origin, NoOriginCross,
    testing::Values(NoOriginCase{"CenterAtTheOrigin", {0, 0, 0}, ViewPart::Origin, 5},
                    NoOriginCase{"CenterAtNegativeZero", {-0.0L, 0, -0.0L}, ViewPart::Origin, 5},
                    NoOriginCase{"OriginNotAPart", {1, 0, 0}, ViewPart::Base, 5},
                    NoOriginCase{"BaseSizeZero", {1, 0, 0}, ViewPart::Origin, 0}),
    [](const testing::TestParamInfo<NoOriginCase>& info) { return info.param.name; });

// With perspective an origin behind the eye cannot be placed: no cross at all.
TEST(OriginPaint, DrawsNothingWhenTheOriginIsBehindTheEye) {
    // Center is off the origin and Origin is a view part, so only the failed projection can
    // suppress the cross. The empty record list also rules out a partly drawn one.
    auto s = MakeScene();
    s->Perspective = true;
    s->ViewParts = ViewPartSet{ViewPart::Origin};
    s->Center = {0, 3, 0}; // the origin lies 426 pixels towards the eye, which stands at 312
    RecordingCanvas canvas;
    placeBaseHandles(*s);
    OriginPaint(*s, canvas);
    EXPECT_TRUE(canvas.Records.empty()) << canvas.Dump();
}

} // namespace
