#include "model/ViewCommands.h"

#include "model/EquationEntry.h"
#include "model/Gestures.h"
#include "model/MenuCommands.h"
#include "model/Startup.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace {

std::unique_ptr<SceneState> startedScene() {
    auto s = std::make_unique<SceneState>();
    startUp(*s);
    return s;
}

bool sameVector(const TVector& a, const TVector& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// Everything the view and the definition set consist of is back at start-up, but the mode, the
// selection and the options are the user's.
TEST(ResetView, BringsBackTheStartUpViewAndKeepsTheRest) {
    const auto fresh = startedScene();
    auto s = startedScene();
    ASSERT_TRUE(drawEquation(*s, "sin(x)*cos(y)"));
    chooseSideItem(*s, itemIndex(SideItem::Scale));
    SetAxisSel(*s, false, true, false);
    s->Options.wf.GrdDns = 35;
    s->Center = Vector(0.5L, -2, 3);
    s->Radius = Vector(4, 0.25L, 7);
    s->RestRadius = s->Radius;
    UpdateScale(*s);
    turnViewTo(*s, -40, 123);
    s->NeedRotate = false;
    s->NeedRedraw = false;

    resetView(*s);

    EXPECT_EQ(s->Tilt, fresh->Tilt);
    EXPECT_EQ(s->Turn, fresh->Turn);
    EXPECT_TRUE(sameVector(s->Center, fresh->Center));
    EXPECT_TRUE(sameVector(s->Radius, fresh->Radius));
    EXPECT_TRUE(sameVector(s->RestRadius, fresh->Radius));
    EXPECT_TRUE(sameVector(s->Scale, fresh->Scale));
    EXPECT_EQ(s->ViewsMenu.Selected, fresh->ViewsMenu.Selected);
    EXPECT_TRUE(s->NeedRotate);
    EXPECT_TRUE(s->NeedRedraw);
    // Scale mode draws the wireframe: its grid covers the unit set again, the other one waits.
    EXPECT_EQ(s->Samples[WireGrid][0][0].P.x, -1);
    EXPECT_EQ(s->Samples[WireGrid][35][35].P.y, 1);
    EXPECT_TRUE(s->RenderGridStale);
    EXPECT_EQ(selectedSideItem(*s), SideItem::Scale);
    EXPECT_FALSE(s->AxisSelX);
    EXPECT_TRUE(s->AxisSelY);
    EXPECT_EQ(s->Options.wf.GrdDns, 35);
}

TEST(StepView, ArrowsMoveTheViewAsADragInTheirDirection) {
    struct Row {
        const char* name;
        int32_t tilt, turn;
        ViewStep step;
        int32_t newTilt, newTurn;
        int32_t strip; // the right strip's selection afterwards
    };
    const Row rows[] = {
        {"left from the front", 0, 0, ViewStep::TurnLeft, 0, 5, -1},
        {"right from the front wraps", 0, 0, ViewStep::TurnRight, 0, 355, -1},
        {"right from 4 wraps", 0, 4, ViewStep::TurnRight, 0, 359, -1},
        {"left from 356 wraps", 0, 356, ViewStep::TurnLeft, 0, 1, -1},
        {"left from 355 back to the front", 0, 355, ViewStep::TurnLeft, 0, 0, 2},
        {"right from 95 onto the side view", 0, 95, ViewStep::TurnRight, 0, 90, 1},
        {"down from -85 onto the view from above", -85, 0, ViewStep::TiltDown, -90, 0, 0},
        {"down from above stays", -90, 0, ViewStep::TiltDown, -90, 0, 0},
        {"down after a drag's overshoot clamps", -105, 0, ViewStep::TiltDown, -90, 0, 0},
        {"up from an overshoot steps", -105, 0, ViewStep::TiltUp, -100, 0, -1},
        {"up from 87 clamps", 87, 10, ViewStep::TiltUp, 90, 10, -1},
        {"up from 85", 85, 10, ViewStep::TiltUp, 90, 10, -1},
    };
    for (const Row& r : rows) {
        auto s = startedScene();
        turnViewTo(*s, r.tilt, r.turn);
        s->NeedRotate = false;
        EXPECT_TRUE(stepView(*s, r.step)) << r.name;
        EXPECT_EQ(s->Tilt, r.newTilt) << r.name;
        EXPECT_EQ(s->Turn, r.newTurn) << r.name;
        EXPECT_EQ(s->ViewsMenu.Selected, r.strip) << r.name;
        EXPECT_TRUE(s->NeedRotate) << r.name;
    }
}

TEST(StepView, DoesNothingWhileTheAboutPageIsShown) {
    auto s = startedScene();
    chooseSideItem(*s, itemIndex(SideItem::About));
    s->NeedRotate = false;
    EXPECT_FALSE(stepView(*s, ViewStep::TurnLeft));
    EXPECT_EQ(s->Turn, 0);
    EXPECT_FALSE(s->NeedRotate);
}

// The scene as a drag of Scale mode left it, for comparing with the wheel.
std::unique_ptr<SceneState> sceneScaledByDrag(bool x, bool y, bool z, int steps, bool zoomIn) {
    auto s = startedScene();
    chooseSideItem(*s, itemIndex(SideItem::Scale));
    SetAxisSel(*s, x, y, z);
    for (int k = 0; k < steps; ++k) {
        s->LastMouseY = 100;
        scaleSelectedAxes(*s, zoomIn ? 102 : 98);
    }
    return s;
}

// A notch is a scaling step of a drag, to the last bit; without a selection all three axes take
// it.
TEST(ScaleByWheel, EachNotchIsAScalingStepOfTheSelectedAxes) {
    struct Row {
        const char* name;
        bool x, y, z;    // selected before
        bool dx, dy, dz; // scaled by the drag it must match
        int32_t notches;
    };
    const Row rows[] = {
        {"y selected, three notches in", false, true, false, false, true, false, 3},
        {"x and z selected, two notches out", true, false, true, true, false, true, -2},
        {"none selected: all three, one notch in", false, false, false, true, true, true, 1},
        {"all selected, four notches out", true, true, true, true, true, true, -4},
    };
    for (const Row& r : rows) {
        auto s = startedScene();
        chooseSideItem(*s, itemIndex(SideItem::Scale));
        SetAxisSel(*s, r.x, r.y, r.z);
        s->NeedRedraw = false;
        const auto dragged =
            sceneScaledByDrag(r.dx, r.dy, r.dz, std::abs(r.notches), r.notches > 0);
        EXPECT_TRUE(scaleByWheel(*s, r.notches)) << r.name;
        EXPECT_TRUE(sameVector(s->Radius, dragged->Radius)) << r.name;
        EXPECT_TRUE(sameVector(s->Scale, dragged->Scale)) << r.name;
        EXPECT_TRUE(sameVector(s->RestRadius, s->Radius)) << r.name;
        // The selection itself is left as it was.
        EXPECT_EQ(s->AxisSelX, r.x) << r.name;
        EXPECT_EQ(s->AxisSelY, r.y) << r.name;
        EXPECT_EQ(s->AxisSelZ, r.z) << r.name;
        EXPECT_TRUE(s->NeedRedraw) << r.name;
    }
}

TEST(ScaleByWheel, ZoomingInShrinksTheRadiusAndResamplesTheGridInUse) {
    auto s = startedScene();
    chooseSideItem(*s, itemIndex(SideItem::Render));
    ASSERT_TRUE(drawEquation(*s, "x+y"));
    ASSERT_TRUE(scaleByWheel(*s, 1));
    EXPECT_LT(s->Radius.x, 1);
    // Render mode draws the render grid: it spans the smaller set now.
    EXPECT_EQ(s->Samples[RenderGrid][0][0].P.x, -s->Radius.x);
    EXPECT_FALSE(s->RenderGridStale);
    EXPECT_TRUE(s->WireGridStale);
    ASSERT_TRUE(scaleByWheel(*s, -2));
    EXPECT_GT(s->Radius.x, 1);
}

TEST(ScaleByWheel, NoNotchOrTheAboutPageChangesNothing) {
    for (const bool about : {false, true}) {
        auto s = startedScene();
        if (about)
            chooseSideItem(*s, itemIndex(SideItem::About));
        s->NeedRedraw = false;
        EXPECT_FALSE(scaleByWheel(*s, about ? 5 : 0));
        EXPECT_TRUE(sameVector(s->Radius, Vector(1, 1, 1)));
        EXPECT_FALSE(s->NeedRedraw);
    }
}

// However far a wheel (or a forged event) turns, the radius stays a usable number, and the turn
// ends once no step can change it any more.
TEST(ScaleByWheel, EndlessNotchesStopAtTheLimitsOfTheNumbers) {
    for (const int32_t notches : {INT32_MAX, INT32_MIN}) {
        auto s = startedScene();
        EXPECT_TRUE(scaleByWheel(*s, notches));
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NE(component(s->Radius, axis), 0) << notches;
            EXPECT_TRUE(std::isfinite(component(s->Radius, axis))) << notches;
            EXPECT_NE(component(s->Scale, axis), 0) << notches;
            EXPECT_TRUE(std::isfinite(component(s->Scale, axis))) << notches;
        }
    }
}

} // namespace
