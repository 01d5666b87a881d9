#include "model/SurfacePick.h"

#include "model/EquationEntry.h"
#include "model/Frame.h"
#include "model/MenuCommands.h"
#include "model/PageCommands.h"
#include "model/Projection.h"
#include "model/Startup.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

namespace {

// The scene after Draw of the equation, turned to the view and drawn in the given mode, with
// its frame prepared as the paint that shows it prepares it. The definition set is drawn at the
// height of the center: in render drawing its cells hide the surface below that height.
std::unique_ptr<SceneState> drawnScene(const char* equation, Extended centerZ, Extended radiusZ,
                                       int32_t tilt, int32_t turn, DrawingMode mode,
                                       bool defSet = false) {
    auto s = std::make_unique<SceneState>();
    startUp(*s);
    DefinitionSetEntry entry;
    entry.Center[2] = centerZ;
    entry.Radius[2] = radiusZ;
    applyViews(*s, entry);
    EXPECT_TRUE(drawEquation(*s, equation));
    s->Options.rr.ShwDefSet = defSet;
    s->Options.wf.ShwDefSet = defSet;
    SetViewMode(*s, AllViewParts, mode, true);
    turnViewTo(*s, tilt, turn);
    rebuildViewMatrix(*s);
    prepareFrame(*s);
    return s;
}

const char* modeName(DrawingMode mode) {
    return mode == DrawingMode::Render ? "render" : "wireframe";
}

// On the plane z = x + y every pixel sees one point of it: aimed at through its pixel, that point
// is read back, and the point read projects back onto the pixel.
TEST(SurfacePointUnderPixel, ReadsThePlanePointThroughItsPixel) {
    const struct { int32_t tilt, turn; } views[] = {{-30, 30}, {-60, 210}, {-15, 300}};
    const struct {
        Extended x, y;
    } aims[] = {{0, 0}, {-0.6L, -0.6L}, {0.5L, -0.3L}, {0.2L, 0.7L}, {-0.8L, 0.4L}};
    const Extended zRange = 4;
    for (const DrawingMode mode : {DrawingMode::Render, DrawingMode::Wireframe})
        for (const auto& view : views) {
            const auto s = drawnScene("x+y", 0, zRange / 2, view.tilt, view.turn, mode);
            for (const auto& aim : aims) {
                const std::string name =
                    std::string(modeName(mode)) + " " + std::to_string(view.tilt) + "," +
                    std::to_string(view.turn) + " at " + std::to_string(double(aim.x)) + "," +
                    std::to_string(double(aim.y));
                TScreenPoint pixel;
                ASSERT_TRUE(ProjectPoint(*s, pixel, aim.x, aim.y, aim.x + aim.y)) << name;
                const std::optional<TVector> p = surfacePointUnderPixel(*s, pixel.X, pixel.Y);
                ASSERT_TRUE(p.has_value()) << name;
                EXPECT_NEAR(double(p->z), double(p->x + p->y), 0.01 * double(zRange)) << name;
                EXPECT_NEAR(double(p->x), double(aim.x), 0.02) << name;
                EXPECT_NEAR(double(p->y), double(aim.y), 0.02) << name;
                TScreenPoint back;
                ASSERT_TRUE(ProjectPoint(*s, back, p->x, p->y, p->z)) << name;
                EXPECT_LE(std::abs(back.X - pixel.X), 1) << name;
                EXPECT_LE(std::abs(back.Y - pixel.Y), 1) << name;
            }
        }
}

TEST(SurfacePointUnderPixel, NothingWhereNoSurfaceIsDrawn) {
    for (const DrawingMode mode : {DrawingMode::Render, DrawingMode::Wireframe}) {
        const auto s = drawnScene("x+y", 0, 2, -30, 30, mode);
        TScreenPoint middle;
        ASSERT_TRUE(ProjectPoint(*s, middle, 0, 0, 0));
        ASSERT_TRUE(surfacePointUnderPixel(*s, middle.X, middle.Y).has_value()) << modeName(mode);
        EXPECT_EQ(surfacePointUnderPixel(*s, 2, 2), std::nullopt) << modeName(mode);
        EXPECT_EQ(surfacePointUnderPixel(*s, -40, middle.Y), std::nullopt) << modeName(mode);
        // The About page and a refused equation draw no surface.
        chooseSideItem(*s, itemIndex(SideItem::About));
        EXPECT_EQ(surfacePointUnderPixel(*s, middle.X, middle.Y), std::nullopt) << modeName(mode);
    }
    const auto refused = drawnScene("x+y", 0, 2, -30, 30, DrawingMode::Render);
    refused->Eq.SetText("x+");
    TScreenPoint middle;
    ASSERT_TRUE(ProjectPoint(*refused, middle, 0, 0, 0));
    EXPECT_EQ(surfacePointUnderPixel(*refused, middle.X, middle.Y), std::nullopt);
}

// What the painter draws over the surface hides it: the definition set's cells, drawn at the
// center's height, over the half of the plane below it. The wireframe's lines hide nothing.
TEST(SurfacePointUnderPixel, TheDefinitionSetDrawnInFrontHidesTheSurface) {
    const struct {
        DrawingMode mode;
        bool belowSeen;
    } rows[] = {{DrawingMode::Render, false}, {DrawingMode::Wireframe, true}};
    for (const auto& r : rows) {
        const auto s = drawnScene("x+y", 0, 2, -30, 30, r.mode, true);
        TScreenPoint above, below;
        ASSERT_TRUE(ProjectPoint(*s, above, 0.5L, 0.3L, 0.8L));
        ASSERT_TRUE(ProjectPoint(*s, below, -0.5L, -0.3L, -0.8L));
        EXPECT_TRUE(surfacePointUnderPixel(*s, above.X, above.Y).has_value()) << modeName(r.mode);
        EXPECT_EQ(surfacePointUnderPixel(*s, below.X, below.Y).has_value(), r.belowSeen)
            << modeName(r.mode);
    }
}

// Cells hidden by their sign are not under the pointer: the half of the plane below 0 stays.
TEST(SurfacePointUnderPixel, SkipsCellsTheSignOptionsHide) {
    for (const DrawingMode mode : {DrawingMode::Render, DrawingMode::Wireframe}) {
        const auto s = drawnScene("x+y", 0, 2, -30, 30, mode);
        ModeOptions& grid = mode == DrawingMode::Render ? s->Options.rr : s->Options.wf;
        grid.ShwPosVal = false;
        TScreenPoint above, below;
        ASSERT_TRUE(ProjectPoint(*s, above, 0.5L, 0.3L, 0.8L));
        ASSERT_TRUE(ProjectPoint(*s, below, -0.5L, -0.3L, -0.8L));
        EXPECT_EQ(surfacePointUnderPixel(*s, above.X, above.Y), std::nullopt) << modeName(mode);
        EXPECT_TRUE(surfacePointUnderPixel(*s, below.X, below.Y).has_value()) << modeName(mode);
    }
}

// Where the bowl z = x^2 + y^2 is seen twice, through its near wall and over its far inside, the
// point read is the near one, from either side. The layers are found by projecting a fine net of
// the surface.
TEST(SurfacePointUnderPixel, TakesTheFrontMostLayer) {
    for (const DrawingMode mode : {DrawingMode::Render, DrawingMode::Wireframe})
        for (const int32_t turn : {30, 210}) {
            const std::string name =
                std::string(modeName(mode)) + " turned " + std::to_string(turn);
            const auto s = drawnScene("x^2+y^2", 1, 1, -20, turn, mode);
            struct Layers {
                Extended Near = INFINITY, Far = -INFINITY;
            };
            std::map<std::pair<int32_t, int32_t>, Layers> seen;
            constexpr int Net = 300;
            for (int a = 0; a <= Net; ++a)
                for (int b = 0; b <= Net; ++b) {
                    const Extended x = -0.95L + 1.9L * a / Net, y = -0.95L + 1.9L * b / Net;
                    TScreenPoint p;
                    if (!ProjectPoint(*s, p, x, y, x * x + y * y))
                        continue;
                    Layers& at = seen[{p.X, p.Y}];
                    at.Near = std::fmin(at.Near, p.Depth);
                    at.Far = std::fmax(at.Far, p.Depth);
                }
            int checked = 0;
            for (const auto& [pixel, layers] : seen) {
                // Two layers well apart in depth.
                if (layers.Far - layers.Near < 150 || checked >= 20)
                    continue;
                const std::optional<TVector> p =
                    surfacePointUnderPixel(*s, pixel.first, pixel.second);
                if (!p)
                    continue;
                ++checked;
                TScreenPoint back;
                ASSERT_TRUE(ProjectPoint(*s, back, p->x, p->y, p->z)) << name;
                EXPECT_LT(back.Depth - layers.Near, (layers.Far - layers.Near) / 4)
                    << name << " at " << pixel.first << "," << pixel.second;
            }
            EXPECT_GE(checked, 5) << name;
        }
}

} // namespace
