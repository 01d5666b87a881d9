/*
 * Draws equations into started scenes and checks the z center and radius that fitZToSurface leaves
 * behind. The first test sets a view, draws, fits, and has expectInside walk both grids to compare
 * the samples with the new range. The second takes surfaces that offer no span to fit: one without
 * values and one of a single height.
 */
#include "model/FitZ.h"

#include "model/EquationEntry.h"
#include "model/PageCommands.h"
#include "model/Startup.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The finite values of both grids, each inside the z range; and whether the lowest and the
// highest of them lie on its ends.
void expectInside(const SceneState& s, const char* name) {
    const Extended low = s.Center.z - s.Radius.z;
    const Extended high = s.Center.z + s.Radius.z;
    // The ends come from halves of the values, so they may miss them by a rounding.
    const Extended slack = s.Radius.z * 1e-15L;
    Extended lowest = INFINITY;
    Extended highest = -INFINITY;
    int finite = 0;
    for (int g : {RenderGrid, WireGrid})
        for (int32_t i = 0; i <= gridDensity(s, g); ++i)
            for (int32_t j = 0; j <= gridDensity(s, g); ++j) {
                const TSample& p = s.Samples[g][i][j];
                // The finiteness test stands beside the flag, so an infinite or NaN z cannot
                // become an extreme whatever Defined says.
                if (!p.Defined || !std::isfinite(p.P.z))
                    continue;
                ++finite;
                EXPECT_GE(p.P.z, low - slack) << name << " at " << g << "," << i << "," << j;
                EXPECT_LE(p.P.z, high + slack) << name << " at " << g << "," << i << "," << j;
                lowest = std::fmin(lowest, p.P.z);
                highest = std::fmax(highest, p.P.z);
            }
    // A handful of samples could meet the checks on the ends by chance, so more than 100 over both
    // grids must have been compared.
    EXPECT_GT(finite, 100) << name;
    // For Rosenbrock the highest corner is x = 3, y = -1, with 4 + 100*100 = 10004, so the radius
    // comes near 5002 and the slack near 5e-12.
    EXPECT_NEAR(double(lowest), double(low), double(slack)) << name;
    EXPECT_NEAR(double(highest), double(high), double(slack)) << name;
}

TEST(FitZToSurface, EveryFiniteValueLiesInTheZRange) {
    struct Row {
        const char* name;
        const char* equation;
        TVector center, radius;
    };
    const Row rows[] = {
        {"Rosenbrock", "(1-x)^2+100*(y-x^2)^2", Vector(1, 1, 0), Vector(2, 2, 1)},
        {"peaks", "3*(1-x)^2*exp(-x^2-(y+1)^2)-10*(x/5-x^3-y^5)*exp(-x^2-y^2)-exp(-(x+1)^2-y^2)/3",
         Vector(0, 0, 0), Vector(3, 3, 1)},
        // Its pole at the origin is a sample without a value.
        {"a pole", "1/(x^2+y^2)", Vector(0, 0, 0), Vector(1, 1, 1)},
    };
    for (const Row& r : rows) {
        auto s = std::make_unique<SceneState>();
        startUp(*s);
        DefinitionSetEntry entry;
        for (int axis = 0; axis < 3; ++axis) {
            entry.Center[axis] = component(r.center, axis);
            entry.Radius[axis] = component(r.radius, axis);
        }
        // The view goes in before the equation, so that drawing samples the surface over the row's
        // x and y range.
        applyViews(*s, entry);
        ASSERT_TRUE(drawEquation(*s, r.equation)) << r.name;
        // Cleared after drawing, so that the check below shows the fit itself asking for the
        // redraw.
        s->NeedRedraw = false;
        ASSERT_TRUE(fitZToSurface(*s)) << r.name;
        EXPECT_EQ(s->Center.x, r.center.x) << r.name;
        EXPECT_EQ(s->Radius.y, r.radius.y) << r.name;
        EXPECT_TRUE(s->NeedRedraw) << r.name;
        expectInside(*s, r.name);
    }
}

TEST(FitZToSurface, ASurfaceWithoutValuesOrOfOneHeight) {
    auto none = std::make_unique<SceneState>();
    startUp(*none);
    // -1-x^2 is at most -1, so the logarithm has no value anywhere. Drawing still succeeds, but
    // the fit returns false and leaves the z range alone.
    ASSERT_TRUE(drawEquation(*none, "ln(-1-x^2)"));
    EXPECT_FALSE(fitZToSurface(*none));
    EXPECT_EQ(none->Center.z, 0);
    EXPECT_EQ(none->Radius.z, 1);

    auto flat = std::make_unique<SceneState>();
    startUp(*flat);
    // The span is 0 here, which would leave a range without extent; the fit centers on 5 and uses
    // radius 1, giving 4 to 6.
    ASSERT_TRUE(drawEquation(*flat, "5"));
    EXPECT_TRUE(fitZToSurface(*flat));
    EXPECT_EQ(flat->Center.z, 5);
    EXPECT_EQ(flat->Radius.z, 1);
}

} // namespace
