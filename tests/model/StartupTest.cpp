#include "model/Startup.h"

#include "SceneFixtures.h"
#include "model/EquationEntry.h"
#include "model/Projection.h"

#include <gtest/gtest.h>

namespace {

// Every member that start-up sets, set to something else first.
std::unique_ptr<SceneState> scrambledScene() {
    auto s = std::make_unique<SceneState>();
    s->SavedSelX = s->SavedSelY = s->SavedSelZ = false;
    s->Options.BasAllVis = false;
    s->Options.rr.ColDifVal = s->Options.wf.ColDifVal = true;
    s->Options.rr.ShwNegVal = s->Options.wf.ShwNegVal = s->Options.rr.ShwPosVal =
        s->Options.wf.ShwPosVal = false;
    s->Options.rr.ShwDefSet = s->Options.wf.ShwDefSet = s->Options.wfShwRngBox = false;
    s->Options.rr.BaseSize = s->Options.wf.BaseSize = 2;
    s->Options.rr.GrdDns = s->Options.wf.GrdDns = 40;
    s->RenderGridStale = s->WireGridStale = true;
    s->NeedRedraw = false;
    s->Perspective = false;
    s->NeedRotate = true;
    s->Options.ShwPrg = true;
    s->OverHandle = true;
    SetAxisSel(*s, true, true, true);
    s->Turn = 33;
    s->Tilt = -12;
    s->DrawMode = DrawingMode::None;
    s->ViewMatrix = Matrix(2, 0, 0, 0, 2, 0, 0, 0, 2);
    s->Center = Vector(4, 5, 6);
    s->Radius = s->RestRadius = Vector(3, 3, 3);
    s->ViewParts = ViewPartSet{ViewPart::Base, ViewPart::Origin, ViewPart::ScaleBox};
    s->SideMenu.Selected = itemIndex(SideItem::About);
    s->ViewsMenu.Selected = -1;
    return s;
}

TEST(StartUp, SetsTheDefaultsOfEveryOption) {
    auto s = scrambledScene();
    startUp(*s);
    EXPECT_TRUE(s->SavedSelX && s->SavedSelY && s->SavedSelZ);
    const bool options[] = {s->Options.BasAllVis,    s->Options.rr.ColDifVal,
                            s->Options.wf.ColDifVal, s->Options.rr.ShwNegVal,
                            s->Options.wf.ShwNegVal, s->Options.rr.ShwPosVal,
                            s->Options.wf.ShwPosVal, s->Options.rr.ShwDefSet,
                            s->Options.wf.ShwDefSet, s->Options.wfShwRngBox};
    const bool expected[] = {true, false, false, true, true, true, true, true, true, true};
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(options[k], expected[k]) << "option " << k << " in start-up order";
    EXPECT_EQ(s->Options.rr.BaseSize, 5);
    EXPECT_EQ(s->Options.wf.BaseSize, 5);
    EXPECT_EQ(s->Options.rr.GrdDns, 30);
    EXPECT_EQ(s->Options.wf.GrdDns, 20);
    EXPECT_FALSE(s->Options.ShwPrg);
}

TEST(StartUp, ShowsTheXZViewOfTheUnitSetInRenderMode) {
    auto s = scrambledScene();
    startUp(*s);
    EXPECT_FALSE(s->RenderGridStale || s->WireGridStale || s->NeedRotate || s->OverHandle);
    EXPECT_TRUE(s->NeedRedraw);
    EXPECT_FALSE(s->AxisSelX || s->AxisSelY || s->AxisSelZ);
    EXPECT_EQ(s->Turn, 0);
    EXPECT_EQ(s->Tilt, 0);
    EXPECT_EQ(s->DrawMode, DrawingMode::Render);
    EXPECT_TRUE(s->Perspective);
    EXPECT_EQ(s->ViewParts.Bits(), 7);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(s->ViewMatrix.m[i][j], IdentityMatrix.m[i][j]);
    EXPECT_TRUE(VecEqual(s->Center, ZeroVector));
    EXPECT_TRUE(VecEqual(s->Radius, Vector(1, 1, 1)));
    EXPECT_TRUE(VecEqual(s->RestRadius, Vector(1, 1, 1)));
    EXPECT_TRUE(VecEqual(s->HalfSize, Vector(284, 284, 284)));
    EXPECT_TRUE(VecEqual(s->Scale, Vector(142, 142, 142)));
    EXPECT_EQ(s->SideMenu.Selected, itemIndex(SideItem::Scale));
    EXPECT_EQ(s->ViewsMenu.Selected, itemIndex(PresetView::XZ));
}

TEST(StartUp, CreatesTheEquationWithXAndYAndTheEmptyText) {
    auto s = scrambledScene();
    s->Eq.AddArg("stale");
    startUp(*s);
    ASSERT_EQ(s->Eq.Args.size(), 2u);
    EXPECT_EQ(s->Eq.Args[0].Name, "x");
    EXPECT_EQ(s->Eq.Args[1].Name, "y");
    EXPECT_EQ(s->Eq.ErrCode, -1);
    EXPECT_TRUE(s->Eq.Error);
}

TEST(StartUp, SamplesAndProjectsBothGrids) {
    auto s = scrambledScene();
    startUp(*s);
    EXPECT_EQ(s->Samples[0][30][30].P.x, 1);
    EXPECT_EQ(s->Samples[0][30][30].P.y, 1);
    EXPECT_EQ(s->Samples[1][20][0].P.x, 1);
    EXPECT_EQ(s->Samples[1][20][0].P.y, -1);
    TScreenPoint expected;
    ASSERT_TRUE(ProjectPoint(*s, expected, 1, -1, s->Samples[1][20][0].P.z));
    // Render mode may leave the wireframe grid for later.
    projectDeferredGrid(*s, WireGrid);
    EXPECT_TRUE(samePoint(s->Points[1][20][0].S, expected));
    EXPECT_EQ(s->AxisTicks[0][0].X, 284);
    EXPECT_EQ(s->AxisTicks[0][0].Y, 149);
}

TEST(DrawEquation, AcceptedTextResamplesBothGrids) {
    auto s = std::make_unique<SceneState>();
    startUp(*s);
    s->NeedRedraw = false;
    EXPECT_TRUE(drawEquation(*s, "x+10"));
    EXPECT_TRUE(s->NeedRedraw);
    EXPECT_EQ(s->Samples[0][30][0].P.z, 11);
    EXPECT_EQ(s->Samples[1][0][0].P.z, 9);
}

TEST(DrawEquation, RefusedTextChangesNoGridAndNoFlag) {
    auto s = std::make_unique<SceneState>();
    startUp(*s);
    ASSERT_TRUE(drawEquation(*s, "x+10"));
    s->NeedRedraw = false;
    EXPECT_FALSE(drawEquation(*s, "x+"));
    EXPECT_EQ(s->Eq.ErrCode, -2);
    EXPECT_FALSE(s->NeedRedraw);
    EXPECT_EQ(s->Samples[0][30][0].P.z, 11);
}

} // namespace
