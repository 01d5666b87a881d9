#include "model/Gestures.h"

#include "iMenus/MenuItems.h"
#include "model/MenuCommands.h"
#include "model/Startup.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr TScreenPoint Center{284, 149, 0};

TScreenPoint offCenter(int32_t dx, int32_t dy) {
    return TScreenPoint{Center.X + dx, Center.Y + dy, 0};
}

// A start-up scene in Render mode with the base handles placed by hand: x to the right and z up
// as in the view from the front, y where the row puts it.
std::unique_ptr<SceneState> sceneWithEndY(TScreenPoint endY) {
    auto s = std::make_unique<SceneState>();
    startUp(*s);
    chooseSideItem(*s, itemIndex(SideItem::Render));
    SetAxisSel(*s, false, false, false);
    s->BaseSize = 5;
    s->BaseCenter = Center;
    s->BaseEndX = offCenter(50, 0);
    s->BaseEndY = endY;
    s->BaseEndZ = offCenter(0, -50);
    return s;
}

struct Selection {
    bool x, y, z;
};

// An axis end drawn within reach of the center (an axis pointing at the viewer) is no handle of
// its own: a press there takes the center. An end clear of the center keeps its place in the
// order, before the center.
TEST(SelectAxesAt, AnEndOnTheCenterGivesWayToIt) {
    struct Row {
        const char* name;
        TScreenPoint endY;
        TScreenPoint pressed;
        bool shift;
        Selection selected;
    };
    const Row rows[] = {
        {"end on the center, pressed there", Center, Center, false, {true, true, true}},
        {"end on the center, with Shift", Center, Center, true, {true, true, true}},
        {"end at the edge of reach, pressed on it",
         offCenter(10, -10),
         offCenter(10, -10),
         false,
         {true, true, true}},
        {"end one pixel clear, pressed on it",
         offCenter(11, 0),
         offCenter(11, 0),
         false,
         {false, true, false}},
        {"end one pixel clear, pressed between",
         offCenter(11, 0),
         offCenter(5, 0),
         false,
         {false, true, false}},
        {"end far off, pressed on the center",
         offCenter(-40, 30),
         Center,
         false,
         {true, true, true}},
        {"end far off, pressed on it",
         offCenter(-40, 30),
         offCenter(-40, 30),
         false,
         {false, true, false}},
        {"x end pressed", Center, offCenter(50, 0), false, {true, false, false}},
    };
    for (const Row& r : rows) {
        auto s = sceneWithEndY(r.endY);
        EXPECT_TRUE(selectAxesAt(*s, r.shift, r.pressed.X, r.pressed.Y)) << r.name;
        EXPECT_EQ(s->AxisSelX, r.selected.x) << r.name;
        EXPECT_EQ(s->AxisSelY, r.selected.y) << r.name;
        EXPECT_EQ(s->AxisSelZ, r.selected.z) << r.name;
        EXPECT_EQ(selectedSideItem(*s), SideItem::Scale) << r.name;
    }
}

// The hand shows exactly where a press would take a handle.
TEST(PointerOverHandle, AgreesWithWhatAPressTakes) {
    struct Row {
        const char* name;
        TScreenPoint endY;
        TScreenPoint pointer;
        bool over;
    };
    const Row rows[] = {
        {"on the center", Center, Center, true},
        {"beside an end on the center, beyond the center's reach", offCenter(8, 0),
         offCenter(18, 0), false},
        {"beside an end clear of the center", offCenter(11, 0), offCenter(21, 0), true},
        {"nowhere", offCenter(11, 0), offCenter(100, 100), false},
    };
    for (const Row& r : rows) {
        auto s = sceneWithEndY(r.endY);
        EXPECT_EQ(pointerOverHandle(*s, r.pointer.X, r.pointer.Y), r.over) << r.name;
        EXPECT_EQ(selectAxesAt(*s, false, r.pointer.X, r.pointer.Y), r.over) << r.name;
    }
}

} // namespace
