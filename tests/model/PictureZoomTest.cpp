#include "model/PictureZoom.h"

#include "model/EquationEntry.h"
#include "model/Frame.h"
#include "model/MenuCommands.h"
#include "model/PageCommands.h"
#include "model/Picking.h"
#include "model/Projection.h"
#include "model/Startup.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

std::unique_ptr<SceneState> startedScene(int32_t width, int32_t height, double ratio = 1) {
    auto s = std::make_unique<SceneState>();
    startUp(*s, width, height, ratio);
    return s;
}

// The pixels that the eight corners of the range box take in the scene's view and zoom.
struct PixelBox {
    int32_t left = INT32_MAX, right = INT32_MIN, top = INT32_MAX, bottom = INT32_MIN;
};

PixelBox cornersOnScreen(SceneState& s) {
    rebuildViewMatrix(s);
    PixelBox box;
    for (int corner = 0; corner < 8; ++corner) {
        TScreenPoint p;
        EXPECT_TRUE(ProjectPoint(s, p, s.Center.x + ((corner & 1) ? s.Radius.x : -s.Radius.x),
                                 s.Center.y + ((corner & 2) ? s.Radius.y : -s.Radius.y),
                                 s.Center.z + ((corner & 4) ? s.Radius.z : -s.Radius.z)));
        box.left = std::min(box.left, p.X);
        box.right = std::max(box.right, p.X);
        box.top = std::min(box.top, p.Y);
        box.bottom = std::max(box.bottom, p.Y);
    }
    return box;
}

// Inside the graph with room to spare, and filling one of its sides nearly whole.
void expectFills(SceneState& s, const char* name) {
    const PixelBox box = cornersOnScreen(s);
    EXPECT_GT(box.left, 0) << name;
    EXPECT_GT(box.top, 0) << name;
    EXPECT_LT(box.right, s.GraphWidth - 1) << name;
    EXPECT_LT(box.bottom, s.GraphHeight - 1) << name;
    const double across = double(box.right - box.left) / s.GraphWidth;
    const double down = double(box.bottom - box.top) / s.GraphHeight;
    EXPECT_GE(std::max(across, down), 0.85) << name << ": " << across << " x " << down;
}

TEST(FitView, TheRangeBoxFillsTheGraphAndTheDataStays) {
    struct Row {
        const char* name;
        int32_t width, height;
        double ratio;
        int32_t tilt, turn;
        TVector radius;
        bool perspective;
    };
    const Row rows[] = {
        {"start-up", 568, 298, 1, 0, 0, Vector(1, 1, 1), true},
        {"from above, tall", 300, 900, 1, -90, 0, Vector(1, 1, 1), true},
        {"turned, wide", 1900, 1000, 1, -30, 35, Vector(1, 1, 1), true},
        {"turned, dense screen", 1200, 800, 2, -60, 200, Vector(1, 1, 1), true},
        {"flat box, parallel", 568, 298, 1, -20, 10, Vector(3, 2, 0.01L), false},
        {"tall box from the side", 1200, 800, 1, 0, 90, Vector(1, 1, 40), true},
    };
    for (const Row& r : rows) {
        auto s = startedScene(r.width, r.height, r.ratio);
        DefinitionSetEntry entry;
        entry.Center[0] = 0.5L;
        entry.Center[2] = 3;
        for (int axis = 0; axis < 3; ++axis)
            entry.Radius[axis] = component(r.radius, axis);
        applyViews(*s, entry);
        s->Perspective = r.perspective;
        turnViewTo(*s, r.tilt, r.turn);
        const TVector scale = s->Scale;
        s->NeedRedraw = false;
        ASSERT_TRUE(fitView(*s)) << r.name;
        EXPECT_TRUE(s->NeedRedraw) << r.name;
        expectFills(*s, r.name);
        EXPECT_EQ(s->Radius.z, r.radius.z) << r.name;
        EXPECT_EQ(s->Scale.x, scale.x) << r.name;
        EXPECT_EQ(s->Center.x, 0.5L) << r.name;
    }
}

// A graph with no room, or the About page, leaves the zoom as it was.
TEST(FitView, LeavesTheZoomWhereItCannotFit) {
    auto empty = startedScene(0, 0);
    empty->Zoom = 2;
    EXPECT_TRUE(fitView(*empty));
    EXPECT_EQ(empty->Zoom, 2);

    auto about = startedScene(568, 298);
    chooseSideItem(*about, itemIndex(SideItem::About));
    EXPECT_FALSE(fitView(*about));
    EXPECT_EQ(about->Zoom, 1);
}

// Kept fitted, the next frame fits the box to what changed since: the size, the angles, the
// radius.
TEST(KeepFitted, EveryFrameFitsTheBoxAgain) {
    auto s = startedScene(568, 298);
    ASSERT_TRUE(drawEquation(*s, "x*y"));
    setKeepFitted(*s, true);
    const Extended fitted = s->Zoom;
    EXPECT_NE(fitted, 1);

    resizeGraph(*s, 1900, 1000, 1);
    turnViewTo(*s, -35, 40);
    rebuildViewMatrix(*s);
    prepareFrame(*s);
    EXPECT_NE(s->Zoom, fitted);
    expectFills(*s, "after a resize and a turn");

    zoomByWheel(*s, 3);
    const Extended byHand = s->Zoom;
    prepareFrame(*s);
    EXPECT_EQ(s->Zoom, byHand) << "the wheel takes the zoom out of Keep fitted";
}

// Center mode reads the point under the pointer from the magnified, shifted picture.
TEST(FitView, TheCenterPickReadsTheFittedPicture) {
    for (const PresetView view : {PresetView::XY, PresetView::XZ}) {
        auto s = startedScene(1200, 800);
        choosePresetView(*s, itemIndex(view));
        rebuildViewMatrix(*s);
        s->Perspective = false;
        ASSERT_TRUE(fitView(*s));
        // A parallel box needs no shift; one is set as a wheel would leave a fitted one.
        s->ShiftX = 37;
        s->ShiftY = -20;
        const TVector p = Vector(0.5L, view == PresetView::XY ? -0.25L : 0, 0.75L);
        TScreenPoint at;
        ASSERT_TRUE(ProjectPoint(*s, at, p.x, p.y, p.z));
        const std::optional<TVector> read = pointUnderPixel(*s, at.X, at.Y);
        ASSERT_TRUE(read);
        // Within a pixel of the picture, in model units.
        const double pixel = 1 / double(s->Scale.x * s->Zoom);
        EXPECT_NEAR(double(read->x), double(p.x), pixel);
        if (view == PresetView::XY)
            EXPECT_NEAR(double(read->y), double(p.y), pixel);
        else
            EXPECT_NEAR(double(read->z), double(p.z), pixel);
    }
}

} // namespace
