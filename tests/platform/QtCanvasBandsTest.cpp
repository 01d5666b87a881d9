#include "iMenus/MenuItems.h"
#include "model/EquationEntry.h"
#include "model/MenuCommands.h"
#include "model/PageCommands.h"
#include "model/SceneState.h"
#include "model/Startup.h"
#include "platform/QtCanvas.h"
#include "render/RefreshTick.h"

#include <gtest/gtest.h>
#include <memory>

// Real frames painted with their held-back shapes in one band and in several bands, each band
// on a thread of its own: the pictures are equal byte for byte.

namespace {

constexpr int32_t Width = 1200;
constexpr int32_t Height = 800;

struct Frame {
    const char* Name;
    SideItem Item;
    int32_t Density;
    int32_t Tilt;
    int32_t Turn;
    bool BySign;
};

const Frame Frames[] = {
    {"render, densest", SideItem::Render, 99, 30, 31, false},
    {"render, densest, coloured by sign", SideItem::Render, 99, 60, 200, true},
    {"render, start-up density", SideItem::Render, 30, 15, 95, false},
    {"render, seen from below", SideItem::Render, 99, -40, 300, true},
    {"wireframe, densest", SideItem::Scale, 99, 30, 31, false},
    {"wireframe, start-up density", SideItem::Scale, 20, 75, 160, true},
};

QImage paint(const Frame& f, int32_t bands) {
    SceneState s;
    StartUp(s, Width, Height);
    DisplayOptions page = s.Options;
    page.rr.GrdDns = f.Density;
    page.wf.GrdDns = f.Density;
    page.rr.ColDifVal = f.BySign;
    page.wf.ColDifVal = f.BySign;
    ApplyVisuals(s, page);
    ChooseSideItem(s, ItemIndex(f.Item));
    TurnViewTo(s, f.Tilt, f.Turn);
    DrawEquation(s, "sin(3*x)*cos(3*y)/2");
    QtCanvas canvas(Width, Height);
    canvas.SetBands(bands);
    RefreshTick(s, canvas);
    return canvas.Image();
}

TEST(QtCanvasBands, BandsOnThreadsPaintTheSamePictureAsOneBand) {
    for (const Frame& f : Frames) {
        const QImage one = paint(f, 1);
        for (int32_t bands : {2, 3, 7})
            EXPECT_TRUE(paint(f, bands) == one) << f.Name << ", " << bands << " bands";
    }
}

} // namespace
