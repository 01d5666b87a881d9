#include "iMenus/TSideMenu.h"

#include "FakePictures.h"
#include "MenuTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The strip as the window fills it: four icons 30 pixels apart, captions from x = 34.
class SideMenuTest : public ::testing::Test {
protected:
    RecordingCanvas canvas{104, 300};
    FakePictures pictures;
    TSideMenu menu{&canvas, &pictures};

    void SetUp() override {
        menu.AddItem("Render mode", 6, 10, "REN", "RENS");
        menu.AddItem("Scale mode", 6, 40, "SCA", "SCAS");
        menu.AddItem("Center mode", 6, 70, "CEN", "CENS");
        menu.AddItem("About", 6, 100, "INF", "INFS");
        canvas.Clear();
    }
};

TEST(SideMenuCreation, StartsEmptyWithZeroNotMinusOne) {
    TSideMenu menu;
    EXPECT_EQ(menu.Count, 0);
    EXPECT_EQ(menu.Hovered, 0);
    EXPECT_EQ(menu.Selected, 0);
    EXPECT_TRUE(menu.Items.empty());
    EXPECT_EQ(menu.ItemAt(0, 0), -1);
}

TEST(SideMenuCreation, AddItemLoadsBothPicturesCutsTheCaptionAndDrawsItNormal) {
    RecordingCanvas canvas;
    FakePictures pictures;
    TSideMenu menu(&canvas, &pictures);
    menu.AddItem("A caption of more than twenty", 6, 40, "SCA", "SCAS");

    ASSERT_EQ(menu.Count, 1);
    ASSERT_EQ(menu.Items.size(), 1u);
    const TSideMenuItem& item = menu.Items[0];
    EXPECT_EQ(item.Caption, "A caption of more th");
    EXPECT_EQ(FakePictures::NameOf(item.Pictures[0]), "SCA");
    EXPECT_EQ(FakePictures::NameOf(item.Pictures[1]), "SCAS");
    EXPECT_EQ(bitmapsDrawn(canvas), Names{"SCA@6,40"});
    EXPECT_EQ(canvas.Records.size(), 1u) << canvas.Dump();
}

TEST(SideMenuCreation, WorksWithoutCanvasOrPictures) {
    TSideMenu menu;
    menu.AddItem("Render mode", 6, 10, "REN", "RENS");
    menu.SetSelected(0);
    menu.SetHovered(0);
    menu.SetHovered(-1);
    EXPECT_EQ(menu.Count, 1);
    EXPECT_EQ(menu.Items[0].Pictures[0].Width, 0);
    // An empty picture covers no pixel.
    EXPECT_EQ(menu.ItemAt(6, 10), -1);
}

struct HitRow {
    const char* Name;
    int32_t X;
    int32_t Y;
    int32_t Expected;
};

TEST_F(SideMenuTest, ItemAt) {
    const HitRow rows[] = {
        {"top-left pixel", 6, 10, 0},
        {"last pixel column", 29, 10, 0},
        {"column after the icon", 30, 10, -1},
        {"column before the icon", 5, 10, -1},
        {"last pixel row", 6, 33, 0},
        {"gap between icons", 6, 34, -1},
        {"second icon", 20, 45, 1},
        {"bottom-right of the last icon", 29, 123, 3},
        {"caption area", 40, 12, -1},
        {"far-off point", INT32_MIN, INT32_MAX, -1},
    };
    for (const HitRow& row : rows)
        EXPECT_EQ(menu.ItemAt(row.X, row.Y), row.Expected) << row.Name;
}

TEST_F(SideMenuTest, OverlappingIconsGoToTheLastOne) {
    menu.AddItem("Over render", 10, 14, "GRI", "GRIS");
    EXPECT_EQ(menu.ItemAt(12, 20), 4);
    EXPECT_EQ(menu.ItemAt(7, 11), 0);
}

TEST_F(SideMenuTest, HoveringErasesTheOldCaptionWithTheBrushAndWritesTheNewOneInBlue) {
    canvas.SetBrushColor(colors::White);
    canvas.SetFontColor(colors::Red);
    menu.SetHovered(1);

    ASSERT_EQ(canvas.Records.size(), 2u) << canvas.Dump();
    const CanvasRecord& erase = canvas.Records[0];
    EXPECT_EQ(erase.Kind, CanvasOp::FillRect);
    // Item 0 was "hovered" from the start: its caption box, 11 characters of 6 pixels.
    EXPECT_EQ(erase.Points, (std::vector<CanvasPoint>{{34, 10}, {34 + 66, 10 + 13}}));
    EXPECT_EQ(erase.Brush, colors::White);
    const CanvasRecord& write = canvas.Records[1];
    EXPECT_EQ(write.Kind, CanvasOp::TextOut);
    EXPECT_EQ(write.X1(), 34);
    EXPECT_EQ(write.Y1(), 40);
    EXPECT_EQ(write.Text, "Scale mode");
    EXPECT_EQ(write.Font, colors::Blue);
    EXPECT_EQ(write.Brush, colors::White);
    EXPECT_EQ(canvas.FontColor(), colors::Blue);
    EXPECT_EQ(menu.Hovered, 1);
}

// On a strip drawn at twice the size the room between an icon and its caption is twice as
// wide too: 8 pixels after a 48-pixel icon.
TEST(SideMenuAtRatioTwo, LeavesTwiceTheRoomBeforeTheCaption) {
    RecordingCanvas canvas{208, 600};
    FakePictures pictures;
    TSideMenu menu(&canvas, &pictures, 2);
    menu.AddItem("Render mode", 12, 20, "REN", "RENS");
    canvas.Clear();
    menu.DrawCaption(0);
    ASSERT_EQ(canvas.Records.size(), 1u) << canvas.Dump();
    EXPECT_EQ(canvas.Records[0].X1(), 12 + menu.Items[0].Pictures[0].Width + 8);
}

TEST_F(SideMenuTest, EraseUsesWhateverBrushIsInForce) {
    canvas.SetBrushColor(colors::Silver);
    menu.EraseCaption(3);
    ASSERT_EQ(canvas.Records.size(), 1u);
    EXPECT_EQ(canvas.Records[0].Brush, colors::Silver);
    EXPECT_EQ(canvas.Records[0].Points, (std::vector<CanvasPoint>{{34, 100}, {64, 113}}));
}

TEST_F(SideMenuTest, HoveringNothingErasesOnceAndThenDoesNothing) {
    menu.SetHovered(2);
    canvas.Clear();
    menu.SetHovered(-1);
    ASSERT_EQ(canvas.Records.size(), 1u) << canvas.Dump();
    EXPECT_EQ(canvas.Records[0].Kind, CanvasOp::FillRect);
    EXPECT_EQ(canvas.Records[0].Y1(), 70);
    EXPECT_EQ(menu.Hovered, -1);

    canvas.Clear();
    menu.SetHovered(-1);
    EXPECT_TRUE(canvas.Records.empty()) << canvas.Dump();
}

TEST_F(SideMenuTest, HoveringTheSameItemAgainRewritesItsCaption) {
    menu.SetHovered(2);
    canvas.Clear();
    menu.SetHovered(2);
    ASSERT_EQ(canvas.Records.size(), 2u) << canvas.Dump();
    EXPECT_EQ(canvas.Records[0].Kind, CanvasOp::FillRect);
    EXPECT_EQ(canvas.Records[0].Y1(), 70);
    EXPECT_EQ(canvas.Records[1].Kind, CanvasOp::TextOut);
    EXPECT_EQ(canvas.Records[1].Text, "Center mode");
}

TEST_F(SideMenuTest, SelectingRedrawsTheOldItemNormalThenTheNewOneSelected) {
    menu.SetSelected(1);
    EXPECT_EQ(bitmapsDrawn(canvas), (Names{"REN@6,10", "SCAS@6,40"}));
    EXPECT_EQ(menu.Selected, 1);
}

TEST_F(SideMenuTest, SelectingTheSelectedItemDrawsItNormalThenSelected) {
    menu.SetSelected(2);
    canvas.Clear();
    menu.SetSelected(2);
    EXPECT_EQ(bitmapsDrawn(canvas), (Names{"CEN@6,70", "CENS@6,70"}));
}

TEST_F(SideMenuTest, SelectingMinusOneKeepsTheSelection) {
    menu.SetSelected(3);
    canvas.Clear();
    menu.SetSelected(-1);
    EXPECT_EQ(menu.Selected, 3);
    EXPECT_TRUE(canvas.Records.empty()) << canvas.Dump();
}

} // namespace
