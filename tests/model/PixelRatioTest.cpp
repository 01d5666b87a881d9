// The graph on a screen of high density: an image of ratio r times the logical size, and the
// picture on it r times as large, with the mouse's rules working in its pixels.

#include "model/Frame.h"
#include "model/Gestures.h"
#include "model/ImagePixels.h"
#include "model/MenuCommands.h"
#include "model/PageCommands.h"
#include "model/Projection.h"
#include "model/Startup.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace {

std::unique_ptr<SceneState> startedAt(double ratio) {
    auto s = std::make_unique<SceneState>();
    startUp(*s, DefaultGraphWidth, DefaultGraphHeight, ratio);
    return s;
}

struct SizeCase {
    const char* name;
    int32_t width, height;
    double ratio;
    int32_t imageWidth, imageHeight;
};

TEST(PixelRatio, TheGraphImageIsTheLogicalSizeTimesTheRatio) {
    const SizeCase cases[] = {
        {"ordinary screen", 568, 298, 1, 568, 298},
        {"200 %", 568, 298, 2, 1136, 596},
        {"150 %, halves round up", 101, 51, 1.5, 152, 77},
        {"125 %", 568, 298, 1.25, 710, 373},
        {"empty graph", 0, 0, 2, 0, 0},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = startedAt(1);
        resizeGraph(*s, c.width, c.height, c.ratio);
        EXPECT_EQ(s->GraphWidth, c.imageWidth);
        EXPECT_EQ(s->GraphHeight, c.imageHeight);
        EXPECT_EQ(s->PixelRatio, c.ratio);
        // Twice the pixels per unit, so the definition set spans half the image as before.
        EXPECT_EQ(s->Scale.x, Extended(c.imageWidth) * 0.5L / 2);
    }
}

// The same view at ratio 2 and at ratio 1: every point lies twice as far from the middle of the
// image, to within the rounding of each. In perspective this needs the focal length in image
// pixels too; left at its logical value the surface would shrink to the ratio-1 size.
TEST(PixelRatio, ThePictureIsTwiceAsLargeAtRatioTwo) {
    for (const bool perspective : {true, false}) {
        SCOPED_TRACE(perspective ? "perspective" : "parallel");
        auto one = startedAt(1);
        auto two = startedAt(2);
        for (SceneState* s : {one.get(), two.get()}) {
            s->Perspective = perspective;
            turnViewTo(*s, -25, 40);
            rebuildViewMatrix(*s);
        }
        const TVector points[] = {Vector(1, 1, 1), Vector(-1, 0.5L, -1), Vector(0.3L, -1, 0.7L),
                                  Vector(-0.9L, -0.9L, 0)};
        for (const TVector& p : points) {
            TScreenPoint a, b;
            ASSERT_TRUE(ProjectPoint(*one, a, p.x, p.y, p.z));
            ASSERT_TRUE(ProjectPoint(*two, b, p.x, p.y, p.z));
            EXPECT_LE(std::abs((b.X - two->GraphWidth / 2) - 2 * (a.X - one->GraphWidth / 2)), 1);
            EXPECT_LE(std::abs((b.Y - two->GraphHeight / 2) - 2 * (a.Y - one->GraphHeight / 2)), 1);
            EXPECT_EQ(b.Depth, 2 * a.Depth);
        }
    }
}

// The eye's near limit is 50 logical pixels: 100 image pixels at ratio 2. An empty graph puts the
// eye on Center, so the depth is the plain distance along y.
TEST(PixelRatio, TheNearLimitIsInLogicalPixels) {
    for (const double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        SceneState s;
        s.PixelRatio = ratio;
        s.GraphWidth = 0;
        s.GraphHeight = 0;
        s.Scale = Vector(1, 1, 1);
        TScreenPoint p;
        EXPECT_FALSE(ProjectPoint(s, p, 0, 50 * ratio, 0));
        EXPECT_TRUE(ProjectPoint(s, p, 0, 50 * ratio + 0.5L, 0));
    }
}

// The base is 10 logical pixels per unit of base size, and a handle reaches 10 logical pixels:
// a press 15 image pixels beside the x end takes it at ratio 2, not at ratio 1.
TEST(PixelRatio, HandlesKeepTheirLogicalSizeAndReach) {
    auto one = startedAt(1);
    auto two = startedAt(2);
    for (SceneState* s : {one.get(), two.get()}) {
        chooseSideItem(*s, itemIndex(SideItem::Render));
        s->BaseSize = currentBaseSize(*s);
        placeBaseHandles(*s);
    }
    const int32_t lengthOne = one->BaseEndX.X - one->BaseCenter.X;
    const int32_t lengthTwo = two->BaseEndX.X - two->BaseCenter.X;
    EXPECT_GT(lengthOne, 30);
    EXPECT_LE(std::abs(lengthTwo - 2 * lengthOne), 1);

    const TScreenPoint endOne = one->BaseEndX;
    const TScreenPoint endTwo = two->BaseEndX;
    EXPECT_FALSE(pointerOverHandle(*one, endOne.X + 15, endOne.Y));
    EXPECT_TRUE(pointerOverHandle(*two, endTwo.X + 15, endTwo.Y));
    EXPECT_FALSE(pointerOverHandle(*two, endTwo.X + 21, endTwo.Y));
    EXPECT_FALSE(selectAxesAt(*one, false, endOne.X + 15, endOne.Y));
    ASSERT_TRUE(selectAxesAt(*two, false, endTwo.X + 15, endTwo.Y));
    EXPECT_TRUE(two->AxisSelX);
    EXPECT_FALSE(two->AxisSelY || two->AxisSelZ);
    EXPECT_EQ(selectedSideItem(*two), SideItem::Scale);
}

// A press in image pixels at ratio 2 moves the center to the same model point as the press on the
// same logical spot at ratio 1.
TEST(PixelRatio, ACenterPickLandsOnThePointUnderThePointer) {
    auto one = startedAt(1);
    auto two = startedAt(2);
    for (SceneState* s : {one.get(), two.get()}) {
        chooseSideItem(*s, itemIndex(SideItem::Center));
        choosePresetView(*s, itemIndex(PresetView::XY));
    }
    ASSERT_TRUE(moveCenterTo(*one, 284 + 50, 149 - 30));
    ASSERT_TRUE(moveCenterTo(*two, 568 + 100, 298 - 60));
    EXPECT_EQ(two->Center.x, one->Center.x);
    EXPECT_EQ(two->Center.y, one->Center.y);
    EXPECT_GT(two->Center.x, 0);
}

struct DragCase {
    const char* name;
    int32_t dx, dy; // logical pixels
};

// A drag over the same logical distance turns the view as far at ratio 2, where it is twice as
// many image pixels, as at ratio 1.
TEST(PixelRatio, ARotationDragCountsLogicalPixels) {
    const DragCase cases[] = {
        {"right", 20, 0},    {"left", -9, 0},     {"down", 0, 14},
        {"diagonal", 6, -8}, {"one pixel", 1, 1},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto one = startedAt(1);
        auto two = startedAt(2);
        for (SceneState* s : {one.get(), two.get()}) {
            s->Turn = 100;
            s->Tilt = 10;
        }
        rotateByDrag(*one, c.dx, c.dy);
        rotateByDrag(*two, 2 * c.dx, 2 * c.dy);
        EXPECT_EQ(two->Turn, one->Turn);
        EXPECT_EQ(two->Tilt, one->Tilt);
    }
}

// The scaling step needs 2 logical pixels: 4 image pixels at ratio 2, 3 are not enough.
TEST(PixelRatio, AScalingStepCountsLogicalPixels) {
    auto s = startedAt(2);
    SetAxisSel(*s, true, false, false);
    EXPECT_FALSE(scaleSelectedAxes(*s, 3));
    EXPECT_EQ(s->Radius.x, 1);
    EXPECT_TRUE(scaleSelectedAxes(*s, 4));
    EXPECT_EQ(s->Radius.x, 1 / 1.1L);
}

TEST(PixelRatio, DragPixelsAreCutTowardZero) {
    SceneState s;
    s.PixelRatio = 1.5;
    EXPECT_EQ(dragPixels(s, 4), 2);
    EXPECT_EQ(dragPixels(s, -4), -2);
    EXPECT_EQ(dragPixels(s, 1), 0);
    s.PixelRatio = 1;
    EXPECT_EQ(dragPixels(s, -7), -7);
}

} // namespace
