/*
 * Checks the commands that change a scene's view: scale, view mode, axis selection, rotation
 * matrix, side menu and preset views. Each command writes plain fields of SceneState and may raise
 * NeedRedraw or NeedRotate to ask for later work, so the tests look at the flags as well as the
 * values. The side menu tests start from afterStartUp and depend on the order of choices, because
 * leaving Scale mode saves the axis selection and entering it brings the saved one back.
 */
#include "model/SceneState.h"

#include "model/MenuCommands.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(UpdateScale, TwiceTheRadiusSpansHalfTheWidth) {
    struct Row {
        const char* name;
        int32_t width;
        TVector radius;
        Extended half;
        TVector scale;
    };
    // The scale is the half width divided by twice the radius: 284 / (2 * 2) = 71 and 284 / (2 *
    // 0.5) = 284. A negative radius gives a negative scale, which mirrors the axis, and an odd
    // width is halved without rounding.
    const Row rows[] = {
        {"default", 568, {1, 1, 1}, 284, {142, 142, 142}},
        {"per axis", 568, {2, 0.5L, -1}, 284, {71, 284, -142}},
        {"odd width keeps the half", 567, {1, 1, 1}, 283.5L, {141.75L, 141.75L, 141.75L}},
        {"empty graph", 0, {1, 1, 1}, 0, {0, 0, 0}},
    };
    for (const Row& r : rows) {
        auto s = std::make_unique<SceneState>();
        s->GraphWidth = r.width;
        // Matches no width in the table, so a scale or half size taken from the height would show.
        s->GraphHeight = 123;
        s->Radius = r.radius;
        UpdateScale(*s);
        EXPECT_TRUE(VecEqual(s->HalfSize, Vector(r.half, r.half, r.half))) << r.name;
        EXPECT_TRUE(VecEqual(s->Scale, r.scale)) << r.name;
    }
}

TEST(SetViewMode, SetsTheDrawingAndAsksForARedraw) {
    auto s = std::make_unique<SceneState>();
    s->NeedRedraw = false;
    SetViewMode(*s, ViewPartSet{ViewPart::Base, ViewPart::Origin, ViewPart::ScaleBox},
                DrawingMode::None, false);
    // The set is stored as bits: Base and Origin hold 1 and 4 between them and ScaleBox adds 8.
    // The absent 2 is Surface.
    EXPECT_EQ(s->ViewParts.Bits(), 13);
    EXPECT_EQ(s->DrawMode, DrawingMode::None);
    EXPECT_FALSE(s->Perspective);
    EXPECT_TRUE(s->NeedRedraw);
}

TEST(SetAxisSel, SetsTheSelectionWithoutAFlag) {
    auto s = std::make_unique<SceneState>();
    s->NeedRedraw = false;
    SetAxisSel(*s, true, false, true);
    EXPECT_TRUE(s->AxisSelX);
    EXPECT_FALSE(s->AxisSelY);
    EXPECT_TRUE(s->AxisSelZ);
    EXPECT_FALSE(s->NeedRedraw);
    EXPECT_FALSE(s->NeedRotate);
}

TEST(RebuildViewMatrix, TiltsAboutXAfterTurningAboutZ) {
    auto s = std::make_unique<SceneState>();
    s->Tilt = 0;
    s->Turn = 0;
    // Filled with a value no rotation has, so an element left unwritten is noticed.
    s->ViewMatrix = Matrix(9, 9, 9, 9, 9, 9, 9, 9, 9);
    rebuildViewMatrix(*s);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(s->ViewMatrix.m[i][j], IdentityMatrix.m[i][j]);

    s->Tilt = -30;
    s->Turn = 45;
    rebuildViewMatrix(*s);
    // The expected matrix is the rotation about x times the rotation about z, with the angles
    // turned from degrees to radians. For -30 and 45 its middle row is about (-0.612, 0.612,
    // -0.5); the opposite order would give other elements.
    const double a = -30 * M_PI / 180, t = 45 * M_PI / 180;
    const double expected[3][3] = {
        {std::cos(t), std::sin(t), 0},
        {-std::cos(a) * std::sin(t), std::cos(a) * std::cos(t), std::sin(a)},
        {std::sin(a) * std::sin(t), -std::sin(a) * std::cos(t), std::cos(a)}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(static_cast<double>(s->ViewMatrix.m[i][j]), expected[i][j], 1e-15)
                << "element " << i + 1 << j + 1;
    EXPECT_FALSE(s->NeedRotate) << "the caller lowers the flag";
}

// The state that start-up leaves: Scale mode shown selected, render drawing, no axis selected,
// all three axes saved.
std::unique_ptr<SceneState> afterStartUp() {
    auto s = std::make_unique<SceneState>();
    // Selected is set directly instead of through chooseSideItem, which would also restore the
    // saved axes and leave them selected.
    s->SideMenu.Selected = itemIndex(SideItem::Scale);
    SetViewMode(*s, ViewPartSet{ViewPart::Base, ViewPart::Surface, ViewPart::Origin},
                DrawingMode::Render, true);
    // Lowered because SetViewMode raised it, so a raised flag later on comes from the command
    // under test.
    s->NeedRedraw = false;
    return s;
}

void choose(SceneState& s, int32_t item) {
    chooseSideItem(s, item);
}

struct Selection {
    bool x, y, z;
};

void expectSelection(const SceneState& s, Selection sel, const char* what) {
    EXPECT_EQ(s.AxisSelX, sel.x) << what;
    EXPECT_EQ(s.AxisSelY, sel.y) << what;
    EXPECT_EQ(s.AxisSelZ, sel.z) << what;
}

TEST(RunSideItem, EachModeSetsItsDrawing) {
    struct Row {
        const char* name;
        int32_t item;
        DrawingMode drawMode;
        bool perspective;
        Selection selection;
    };
    const Row rows[] = {
        {"render", itemIndex(SideItem::Render), DrawingMode::Render, true, {false, false, false}},
        {"scale restores the saved axes",
         itemIndex(SideItem::Scale),
         DrawingMode::Wireframe,
         true,
         {true, true, true}},
        {"center",
         itemIndex(SideItem::Center),
         DrawingMode::Wireframe,
         false,
         {false, false, false}},
    };
    for (const Row& r : rows) {
        auto s = afterStartUp();
        choose(*s, r.item);
        // 7 is 1 + 2 + 4, the base, the surface and the origin, the same parts in each of the
        // three modes.
        EXPECT_EQ(s->ViewParts.Bits(), 7) << r.name;
        EXPECT_EQ(s->DrawMode, r.drawMode) << r.name;
        EXPECT_EQ(s->Perspective, r.perspective) << r.name;
        EXPECT_TRUE(s->NeedRedraw) << r.name;
        expectSelection(*s, r.selection, r.name);
    }
}

TEST(RunSideItem, LeavingScaleModeSavesTheSelection) {
    for (int32_t away : {itemIndex(SideItem::Render), itemIndex(SideItem::Center)}) {
        auto s = afterStartUp();
        choose(*s, itemIndex(SideItem::Scale));
        // Differs from the initially saved selection of all three axes, so the check at the end
        // cannot pass on the initial values.
        SetAxisSel(*s, false, true, false);
        choose(*s, away);
        expectSelection(*s, {false, false, false}, "away from Scale mode");
        choose(*s, itemIndex(SideItem::Scale));
        expectSelection(*s, {false, true, false}, "back in Scale mode");
    }
}

TEST(RunSideItem, OnlyScaleModeIsLeftWithASave) {
    auto s = afterStartUp();
    choose(*s, itemIndex(SideItem::Scale));
    SetAxisSel(*s, true, false, false);
    choose(*s, itemIndex(SideItem::Render)); // saves x
    // Made outside Scale mode and unlike the saved x, so a save on leaving Render mode would bring
    // z back instead.
    SetAxisSel(*s, false, false, true);
    choose(*s, itemIndex(SideItem::Center)); // from Render mode: nothing saved
    choose(*s, itemIndex(SideItem::Scale));
    expectSelection(*s, {true, false, false}, "the selection saved when Scale mode was left");
}

// Start-up shows Scale mode selected with no axis; choosing Render mode first saves that empty
// selection over the initial one.
TEST(RunSideItem, RenderModeRightAfterStartUpSavesTheEmptySelection) {
    auto s = afterStartUp();
    choose(*s, itemIndex(SideItem::Render));
    choose(*s, itemIndex(SideItem::Scale));
    expectSelection(*s, {false, false, false}, "after Render, Scale");
}

TEST(RunSideItem, AboutChangesNothing) {
    auto s = afterStartUp();
    SetAxisSel(*s, true, false, true);
    choose(*s, itemIndex(SideItem::About));
    EXPECT_FALSE(s->NeedRedraw);
    EXPECT_EQ(s->DrawMode, DrawingMode::Render);
    EXPECT_TRUE(s->Perspective);
    expectSelection(*s, {true, false, true}, "About");
    // Scale mode is the selected item here, so a save would have stored y as false. All three
    // still being true shows that About does not count as leaving the mode.
    EXPECT_TRUE(s->SavedSelX && s->SavedSelY && s->SavedSelZ);
}

TEST(ChoosePresetView, SetsTheAnglesAndAsksForARotation) {
    struct Row {
        const char* name;
        int32_t item, tilt, turn;
    };
    const Row rows[] = {{"XY", itemIndex(PresetView::XY), -90, 0},
                        {"YZ", itemIndex(PresetView::YZ), 0, 90},
                        {"XZ", itemIndex(PresetView::XZ), 0, 0},
                        {"three-quarter", itemIndex(PresetView::Oblique), -30, 30}};
    for (const Row& r : rows) {
        auto s = std::make_unique<SceneState>();
        // Neither 17 nor 211 belongs to a preset, so each row proves that both angles were
        // written.
        s->Tilt = 17;
        s->Turn = 211;
        choosePresetView(*s, r.item);
        EXPECT_EQ(s->Tilt, r.tilt) << r.name;
        EXPECT_EQ(s->Turn, r.turn) << r.name;
        EXPECT_TRUE(s->NeedRotate) << r.name;
    }
    auto s = std::make_unique<SceneState>();
    s->Tilt = 17;
    choosePresetView(*s, -1);
    EXPECT_EQ(s->Tilt, 17) << "no icon hit";
    EXPECT_FALSE(s->NeedRotate) << "no icon hit";
}

} // namespace
