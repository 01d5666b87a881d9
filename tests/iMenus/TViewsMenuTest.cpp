#include "iMenus/TViewsMenu.h"

#include "FakePictures.h"
#include "MenuTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The right strip as the window fills it: three 16 x 9 icons 20 pixels apart.
class ViewsMenuTest : public ::testing::Test {
protected:
    RecordingCanvas canvas{30, 300};
    FakePictures pictures;
    TViewsMenu menu{&canvas, &pictures};

    void SetUp() override {
        menu.AddItem(6, 10, "XY16x9", "XYS16x9");
        menu.AddItem(6, 30, "YZ16x9", "YZS16x9");
        menu.AddItem(6, 50, "XZ16x9", "XZS16x9");
        canvas.Clear();
    }
};

TEST(ViewsMenuCreation, StartsEmptyWithZeroSelected) {
    TViewsMenu menu;
    EXPECT_EQ(menu.Count, 0);
    EXPECT_EQ(menu.Selected, 0);
    EXPECT_EQ(menu.ItemAt(6, 10), -1);
}

TEST(ViewsMenuCreation, AddItemDrawsTheNormalPicture) {
    RecordingCanvas canvas;
    FakePictures pictures;
    TViewsMenu menu(&canvas, &pictures);
    menu.AddItem(6, 30, "YZ16x9", "YZS16x9");
    EXPECT_EQ(menu.Count, 1);
    EXPECT_EQ(FakePictures::NameOf(menu.Items[0].Pictures[1]), "YZS16x9");
    EXPECT_EQ(bitmapsDrawn(canvas), Names{"YZ16x9@6,30"});
}

struct HitRow {
    const char* Name;
    int32_t X;
    int32_t Y;
    int32_t Expected;
};

TEST_F(ViewsMenuTest, ItemAt) {
    const HitRow rows[] = {
        {"top-left pixel", 6, 10, 0},     {"last pixel column", 21, 10, 0},
        {"column after", 22, 10, -1},     {"last pixel row", 6, 18, 0},
        {"row after", 6, 19, -1},         {"third icon", 10, 55, 2},
        {"left of the icons", 0, 30, -1}, {"far-off point", INT32_MAX, INT32_MIN, -1},
    };
    for (const HitRow& row : rows)
        EXPECT_EQ(menu.ItemAt(row.X, row.Y), row.Expected) << row.Name;
}

TEST_F(ViewsMenuTest, SelectingMinusOneLeavesEveryIconNormal) {
    menu.SetSelected(2);
    canvas.Clear();
    menu.SetSelected(-1);
    EXPECT_EQ(menu.Selected, -1);
    EXPECT_EQ(bitmapsDrawn(canvas), Names{"XZ16x9@6,50"});

    canvas.Clear();
    menu.SetSelected(-1);
    EXPECT_TRUE(canvas.Records.empty()) << canvas.Dump();
}

TEST_F(ViewsMenuTest, SelectingAfterNoneDrawsOnlyTheNewItemSelected) {
    menu.SetSelected(-1);
    canvas.Clear();
    menu.SetSelected(0);
    EXPECT_EQ(bitmapsDrawn(canvas), Names{"XYS16x9@6,10"});
    EXPECT_EQ(menu.Selected, 0);
}

TEST_F(ViewsMenuTest, SelectingTheSelectedItemDrawsItNormalThenSelected) {
    menu.SetSelected(1);
    EXPECT_EQ(bitmapsDrawn(canvas), (Names{"XY16x9@6,10", "YZS16x9@6,30"}));
    canvas.Clear();
    menu.SetSelected(1);
    EXPECT_EQ(bitmapsDrawn(canvas), (Names{"YZ16x9@6,30", "YZS16x9@6,30"}));
}

} // namespace
