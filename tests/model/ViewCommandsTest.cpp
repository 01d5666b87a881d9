#include "model/ViewCommands.h"

#include "model/EquationEntry.h"
#include "model/Gestures.h"
#include "model/MenuCommands.h"
#include "model/PictureZoom.h"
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

// The angles and the zoom are back at start-up; the definition set, the mode, the selection and
// the options are the user's and stay.
TEST(ResetView, BringsBackTheStartUpAnglesAndZoomAndKeepsTheData) {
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
    const TVector scale = s->Scale;
    turnViewTo(*s, -40, 123);
    s->Zoom = 3.5L;
    s->NeedRotate = false;
    s->NeedRedraw = false;

    resetView(*s);

    EXPECT_EQ(s->Tilt, fresh->Tilt);
    EXPECT_EQ(s->Turn, fresh->Turn);
    EXPECT_EQ(s->Zoom, 1);
    EXPECT_TRUE(sameVector(s->Center, Vector(0.5L, -2, 3)));
    EXPECT_TRUE(sameVector(s->Radius, Vector(4, 0.25L, 7)));
    EXPECT_TRUE(sameVector(s->Scale, scale));
    EXPECT_EQ(s->ViewsMenu.Selected, fresh->ViewsMenu.Selected);
    EXPECT_TRUE(s->NeedRotate);
    EXPECT_TRUE(s->NeedRedraw);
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
        {"right from 35 onto the three-quarter view", -30, 35, ViewStep::TurnRight, -30, 30, 3},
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

// The wheel magnifies the picture and leaves the data alone, whatever axes are selected.
TEST(ZoomByWheel, EachNotchMagnifiesByTheStepAndKeepsTheDefinitionSet) {
    struct Row {
        const char* name;
        int32_t notches;
        Extended zoom;
    };
    const Row rows[] = {
        {"a notch away", 1, 1.1L},
        {"two notches towards", -2, 1 / (1.1L * 1.1L)},
        {"five notches away", 5, 1.1L * 1.1L * 1.1L * 1.1L * 1.1L},
        {"endless notches stop at the largest zoom", INT32_MAX, MaxZoom},
        {"endless notches back stop at the smallest", INT32_MIN, MinZoom},
    };
    for (const Row& r : rows) {
        auto s = startedScene();
        chooseSideItem(*s, itemIndex(SideItem::Scale));
        SetAxisSel(*s, false, true, false);
        s->KeepFitted = true;
        const TVector scale = s->Scale;
        s->NeedRedraw = false;
        EXPECT_TRUE(zoomByWheel(*s, r.notches)) << r.name;
        EXPECT_NEAR(double(s->Zoom), double(r.zoom), 1e-12 * double(r.zoom)) << r.name;
        EXPECT_TRUE(sameVector(s->Radius, Vector(1, 1, 1))) << r.name;
        EXPECT_TRUE(sameVector(s->RestRadius, Vector(1, 1, 1))) << r.name;
        EXPECT_TRUE(sameVector(s->Center, Vector(0, 0, 0))) << r.name;
        EXPECT_TRUE(sameVector(s->Scale, scale)) << r.name;
        EXPECT_FALSE(s->KeepFitted) << r.name;
        EXPECT_TRUE(s->NeedRedraw) << r.name;
    }
}

TEST(ZoomByWheel, NoNotchOrTheAboutPageChangesNothing) {
    for (const bool about : {false, true}) {
        auto s = startedScene();
        if (about)
            chooseSideItem(*s, itemIndex(SideItem::About));
        s->NeedRedraw = false;
        EXPECT_FALSE(zoomByWheel(*s, about ? 5 : 0));
        EXPECT_EQ(s->Zoom, 1);
        EXPECT_FALSE(s->NeedRedraw);
    }
}

} // namespace
