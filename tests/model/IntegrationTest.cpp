/*
 * Checks integrateRenderGrid, which sums z over the defined samples of grid 0 and weights each
 * with the square of the x spacing, and integrationCaption, which turns the result into text. Most
 * tests build the samples directly through renderGrid; the last goes through startUp and
 * drawEquation instead.
 */
#include "model/Integration.h"

#include "model/EquationEntry.h"
#include "model/Startup.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Surface = std::function<Extended(Extended x, Extended y)>;

// Fills grid 0 the way sampling lays it out, with the surface given.
std::unique_ptr<SceneState> renderGrid(const Surface& f, TVector radius = {1, 1, 1}) {
    // The scene's own Radius is not set to the one given, so a result that follows radius.x must
    // get its spacing from the sample positions.
    auto s = std::make_unique<SceneState>();
    const int n = s->Options.rr.GrdDns;
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= n; ++j) {
            // Multiplying before dividing puts i = 0 at -radius.x and i = n at +radius.x, with the
            // points between them mirrored about 0.
            const Extended x = ((radius.x * 2) * i) / n - radius.x;
            const Extended y = ((radius.y * 2) * j) / n - radius.y;
            s->Samples[0][i][j] = TSample{true, Vector(x, y, f(x, y))};
        }
    }
    return s;
}

const Surface one = [](Extended, Extended) { return 1; };

TEST(Integration, ConstantCountsEveryPointWithFullWeight) {
    auto s = renderGrid(one);
    // 31 * 31 points of weight (2/30)^2.
    EXPECT_NEAR(static_cast<double>(integrateRenderGrid(*s)), 961.0 * 4 / 900, 1e-15);
    EXPECT_EQ(integrationCaption(*s, '.'), "4.271");
    EXPECT_EQ(integrationCaption(*s, ','), "4,271");
}

TEST(Integration, WeightIsTheSquareOfTheXSpacingOnly) {
    auto s = renderGrid(one, Vector(1, 3, 1));
    EXPECT_EQ(integrationCaption(*s, '.'), "4.271");
    // Twice the x radius doubles the spacing to 4/30, so the weight grows fourfold: 961 * 16 / 900
    // = 17.084. Three times the y radius above changed nothing.
    auto wide = renderGrid(one, Vector(2, 1, 1));
    EXPECT_EQ(integrationCaption(*wide, '.'), "17.08");
}

TEST(Integration, CountsValuesOutsideTheZRange) {
    auto s = renderGrid([](Extended, Extended) { return 100; });
    EXPECT_EQ(integrationCaption(*s, '.'), "427.1");
}

TEST(Integration, LeavesOutUndefinedPoints) {
    auto s = renderGrid(one);
    // Drops the 31 points of i = 0, leaving 930. Only the flag changes; the positions stay, and so
    // does the weight.
    for (int j = 0; j <= 30; ++j)
        s->Samples[0][0][j].Defined = false;
    EXPECT_NEAR(static_cast<double>(integrateRenderGrid(*s)), 930.0 * 4 / 900, 1e-15);
    for (int i = 0; i <= 30; ++i)
        for (int j = 0; j <= 30; ++j)
            s->Samples[0][i][j].Defined = false;
    EXPECT_EQ(integrateRenderGrid(*s), 0);
    EXPECT_EQ(integrationCaption(*s, '.'), "0");
}

TEST(Integration, ReadsOnlyGridZeroUpToItsDensity) {
    auto s = renderGrid(one);
    // At density 30 the indexes end at 30, so these values lie just past the end in i and in j,
    // and in the other grid. A single one counted would add about 4444.
    s->Samples[0][31][0] = TSample{true, Vector(0, 0, 1e6L)};
    s->Samples[0][0][31] = TSample{true, Vector(0, 0, 1e6L)};
    s->Samples[1][5][5] = TSample{true, Vector(0, 0, 1e6L)};
    EXPECT_EQ(integrationCaption(*s, '.'), "4.271");
}

TEST(Integration, OddSurfaceCancelsToRounding) {
    auto s = renderGrid([](Extended x, Extended y) { return x * y; });
    // Each point has a mirror of opposite sign, but rounding may leave a remainder, hence a bound
    // and not equality.
    EXPECT_LT(std::fabs(static_cast<double>(integrateRenderGrid(*s))), 1e-15);
}

TEST(Integration, OfTheDrawnEquation) {
    struct Row {
        const char* equation;
        Extended expected;
    };
    // On the start-up range x - 2 stays negative, so the logarithm has no values; drawing it
    // succeeds and the integral is 0.
    const Row rows[] = {{"1", 961.0L * 4 / 900}, {"x*y", 0}, {"ln(x-2)", 0}};
    for (const Row& r : rows) {
        auto s = std::make_unique<SceneState>();
        startUp(*s);
        ASSERT_TRUE(drawEquation(*s, r.equation)) << r.equation;
        EXPECT_NEAR(static_cast<double>(integrateRenderGrid(*s)), static_cast<double>(r.expected),
                    1e-15)
            << r.equation;
    }
}

} // namespace
