/*
 * Checks how picking reads pixels and view angles: whether two pixels are near, which preset view
 * the angles make, and which model point lies under a pixel. Tilt and Turn are compared as stored,
 * without reducing them to one turn, so a view turned by 360 degrees is no preset although it
 * looks like one. The last tests build on this, since pointUnderPixel gives a point only in a view
 * along an axis.
 */
#include "model/Picking.h"

#include "SceneFixtures.h"
#include "model/Projection.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(IsNear, SquareZoneAroundTheFirstPoint) {
    struct Row {
        const char* name;
        int32_t x1, y1, tol, x2, y2;
        bool near;
    };
    // From big to -big - 1 the difference is 2^32 - 1, which 32 bits would wrap to -1, well within
    // the tolerance. The row far apart in y would wrap to 2 in the same way, so the comparison
    // needs a wider type or another form.
    constexpr int32_t big = std::numeric_limits<int32_t>::max();
    // The edges belong to the zone. The point (108, 108) is about 11.3 away, beyond a circle of
    // radius 10, but only 8 off along each axis, so it is near.
    const Row rows[] = {
        {"on both edges", 100, 100, 10, 110, 90, true},
        {"one beyond in x", 100, 100, 10, 111, 100, false},
        {"one beyond in y", 100, 100, 10, 100, 89, false},
        {"corner beyond the circle", 100, 100, 10, 108, 108, true},
        {"same point, no tolerance", 5, 5, 0, 5, 5, true},
        {"opposite ends of the range", big, 0, 10, -big - 1, 0, false},
        {"far apart in y", 0, -big, 10, 0, big, false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(IsNear(r.x1, r.y1, r.tol, r.x2, r.y2), r.near) << r.name;
}

TEST(IsPresetView, MatchesExactAnglesOfTheView) {
    struct Row {
        const char* name;
        int32_t tilt, turn;
        PresetView view;
        bool preset;
    };
    const Row rows[] = {
        {"start-up view is XZ", 0, 0, PresetView::XZ, true},
        {"start-up view is not XY", 0, 0, PresetView::XY, false},
        {"XY", -90, 0, PresetView::XY, true},
        {"XY is not YZ", -90, 0, PresetView::YZ, false},
        {"YZ", 0, 90, PresetView::YZ, true},
        {"turned a full circle is not XY", -90, 360, PresetView::XY, false},
        {"turned a full circle is not XZ", 0, 360, PresetView::XZ, false},
        {"tilted by one degree", 1, 0, PresetView::XZ, false},
        {"three-quarter", -30, 30, PresetView::Oblique, true},
        {"three-quarter is not XY", -30, 30, PresetView::XY, false},
    };
    auto s = std::make_unique<SceneState>();
    for (const Row& r : rows) {
        s->Tilt = r.tilt;
        s->Turn = r.turn;
        EXPECT_EQ(IsPresetView(*s, r.view), r.preset) << r.name;
    }
}

TEST(IsAnyPresetView, OnlyTheExactAnglesOfOne) {
    auto s = std::make_unique<SceneState>();
    // The three-quarter angles -30 and 30 answer true in IsPresetView for Oblique but false here,
    // because only the views along an axis count.
    const struct {
        int32_t tilt, turn;
        bool preset;
    } rows[] = {{0, 0, true},    {-90, 0, true}, {0, 90, true},
                {0, 360, false}, {1, 0, false},  {-30, 30, false}};
    for (const auto& r : rows) {
        s->Tilt = r.tilt;
        s->Turn = r.turn;
        EXPECT_EQ(isAnyPresetView(*s), r.preset) << r.tilt << " " << r.turn;
    }
}

TEST(CurrentPresetView, NamesTheViewOrNone) {
    auto s = std::make_unique<SceneState>();
    // A new scene has both angles at 0 even without startUp, which makes it the XZ view.
    EXPECT_EQ(currentPresetView(*s), PresetView::XZ);
    s->Tilt = -90;
    EXPECT_EQ(currentPresetView(*s), PresetView::XY);
    s->Tilt = 0;
    s->Turn = 90;
    EXPECT_EQ(currentPresetView(*s), PresetView::YZ);
    // One degree off already gives no view; there is no tolerance.
    s->Turn = 89;
    EXPECT_EQ(currentPresetView(*s), std::nullopt);
}

// The three-quarter view is an item of the strip, but a pixel there stands for no line along
// an axis: Center mode treats it as any turned view.
TEST(CurrentStripView, NamesTheThreeQuarterViewTooButNotAsAnAxisView) {
    auto s = makeScene(false);
    s->Tilt = -30;
    s->Turn = 30;
    EXPECT_EQ(currentStripView(*s), PresetView::Oblique);
    EXPECT_EQ(currentPresetView(*s), std::nullopt);
    EXPECT_EQ(pointUnderPixel(*s, 10, 10), std::nullopt);
    s->Tilt = -90;
    s->Turn = 0;
    EXPECT_EQ(currentStripView(*s), PresetView::XY);
    EXPECT_TRUE(pointUnderPixel(*s, 10, 10).has_value());
    // The tilt of XY is not enough by itself: the turn must be 0 as well.
    s->Turn = 30;
    EXPECT_EQ(currentStripView(*s), std::nullopt);
}

TEST(PointUnderPixel, MiddleOfTheGraphIsTheCenter) {
    auto s = makeScene(false);
    s->GraphWidth = 567;
    s->GraphHeight = 297;
    s->Center = Vector(1.5L, -2, 7);
    s->Tilt = -90;
    // Half of 567 by 297 is 283.5 by 148.5, and the middle pixel is that with the halves cut off.
    // The center must come back without a half-pixel shift.
    const auto p = pointUnderPixel(*s, 283, 148);
    // Stops the test here if there is no point, since the next line dereferences the optional.
    ASSERT_TRUE(p.has_value());
    EXPECT_TRUE(VecEqual(*p, s->Center));
}

TEST(PointUnderPixel, EmptyOutsideThePresetViews) {
    auto s = makeScene(false);
    s->Tilt = -90;
    s->Turn = 360;
    EXPECT_FALSE(pointUnderPixel(*s, 10, 10).has_value());
}

// In parallel projection the mapping undoes the projection of the two screen axes; the
// coordinate along the line of sight is Center's.
TEST(PointUnderPixel, InvertsTheParallelProjection) {
    struct Row {
        const char* name;
        int32_t tilt, turn;
        TVector expected;
    };
    const TVector c{1, 2, 3};
    const TVector p{1.25L, 1.5L, 3.75L};
    const Row rows[] = {
        {"XY", -90, 0, {p.x, p.y, c.z}},
        {"YZ", 0, 90, {c.x, p.y, p.z}},
        {"XZ", 0, 0, {p.x, c.y, p.z}},
    };
    for (const Row& r : rows) {
        auto s = makeScene(false);
        s->Center = c;
        // The offsets of p from c are 0.25, -0.5 and 0.75; times these scales they make 25, -25
        // and 150 pixels. Being whole, they lose nothing when the projection rounds to a pixel,
        // and three different scales would show up axes that were mixed up.
        s->Scale = Vector(100, 50, 200);
        s->Tilt = r.tilt;
        s->Turn = r.turn;
        // ProjectPoint works through the view matrix, which follows the new angles only once it is
        // rebuilt. Without this the point would be projected in the scene's earlier view, while
        // pointUnderPixel would go by the row's angles.
        rebuildViewMatrix(*s);
        TScreenPoint screen;
        ASSERT_TRUE(ProjectPoint(*s, screen, p.x, p.y, p.z)) << r.name;
        const auto back = pointUnderPixel(*s, screen.X, screen.Y);
        ASSERT_TRUE(back.has_value()) << r.name;
        EXPECT_TRUE(VecEqual(*back, r.expected))
            << r.name << ": " << static_cast<double>(back->x) << ", "
            << static_cast<double>(back->y) << ", " << static_cast<double>(back->z);
    }
}

} // namespace
