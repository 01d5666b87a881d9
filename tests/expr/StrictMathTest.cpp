// Strict mathematics changes the few points where the language's own rules differ from
// mathematics, and nothing else; a grid under strict rules gives what its points give one by one.

#include "ExtendedCompare.h"
#include "expr/NameTables.h"
#include "expr/TEq.h"

#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Outcome {
    Extended value;
    int32_t warn;
};

struct StrictRow {
    const char* text;
    Extended x;
    Extended y;
    Outcome standard;
    Outcome strict;
};

Outcome evaluate(const std::string& text, Extended x, Extended y, MathRules rules) {
    TEq eq = surfaceEquation();
    eq.Rules = rules;
    eq.SetText(text);
    EXPECT_EQ(eq.ErrCode, 0) << text;
    eq.SetArg(0, x);
    eq.SetArg(1, y);
    const Extended value = eq.Evaluate();
    return {value, eq.WarnCode};
}

class StrictMathTest : public testing::Test {
protected:
    void TearDown() override { VarTable().KeepVariablesOnly(); }
};

constexpr Extended fullE = 2.718281828459045235360287471352662498L;
constexpr Extended fullRad = 57.295779513082320876798154814105170332L;

} // namespace

TEST_F(StrictMathTest, ChangesOnlyItsOwnPoints) {
    const std::vector<StrictRow> rows = {
        // The points that change.
        {"sqrt(x)", -4, 0, {0, 0}, {0, 3}},
        {"sqrt(x)+y", -1e-4940L, 1, {1, 0}, {0, 3}},
        {"e", 0, 0, {2.718281828L, 0}, {fullE, 0}},
        {"rad*x", 1, 0, {57.29577951L, 0}, {fullRad, 0}},
        {"0^x", -1, 0, {0, 0}, {0, 1}},
        {"x^y", 0, -2.5L, {0, 0}, {0, 1}},
        {"pwr(x,y)", 0, -1, {0, 0}, {0, 1}},
        {"atanh(x)", 1, 0, {1.1e4932L, 0}, {0, 1}},
        {"atanh(x)", -1, 0, {-1.1e4932L, 0}, {0, 1}},
        // Their neighbours, which do not.
        {"sqrt(x)", 4, 0, {2, 0}, {2, 0}},
        {"sqrt(x)", -0.0L, 0, {0, 0}, {0, 0}},
        {"pi",
         0,
         0,
         {3.141592653589793238462643383279502884L, 0},
         {3.141592653589793238462643383279502884L, 0}},
        {"0^x", 0, 0, {1, 0}, {1, 0}},
        {"0^x", 2, 0, {0, 0}, {0, 0}},
        {"x^y", -8, -1, {-0.125L, 0}, {-0.125L, 0}},
        {"atanh(x)", 2, 0, {1.1e4932L, 0}, {1.1e4932L, 0}},
        {"atanh(x)", 0.5L, 0, {std::atanh(0.5L), 0}, {std::atanh(0.5L), 0}},
        {"acoth(x)", 1, 0, {0, 1}, {0, 1}},
        {"acoth(x)", -1, 0, {0, 1}, {0, 1}},
        {"ln(x)", -1, 0, {0, 3}, {0, 3}},
        {"asin(x)", 2, 0, {0, 3}, {0, 3}},
    };
    for (const StrictRow& row : rows) {
        SCOPED_TRACE(std::string(row.text) + " at " + std::to_string(double(row.x)) + ", " +
                     std::to_string(double(row.y)));
        for (const MathRules rules : {MathRules::Standard, MathRules::Strict}) {
            const Outcome want = rules == MathRules::Strict ? row.strict : row.standard;
            const Outcome got = evaluate(row.text, row.x, row.y, rules);
            const char* named = rules == MathRules::Strict ? "strict" : "standard";
            EXPECT_EQ(got.warn, want.warn) << named;
            // Powers and atanh's series are near, not exact.
            EXPECT_TRUE(WithinUlps(want.value, got.value, 4)) << named;
        }
    }
}

// Typed with e as it usually is, Ackley's function has its minimum 0 only with the full e.
TEST_F(StrictMathTest, AckleysMinimumIsZeroWithTheFullE) {
    const std::string ackley = "-20*exp(-0.2*sqrt(0.5*(x^2+y^2)))"
                               "-exp(0.5*(cos(2*pi*x)+cos(2*pi*y)))+e+20";
    const Outcome strict = evaluate(ackley, 0, 0, MathRules::Strict);
    EXPECT_EQ(strict.warn, 0);
    EXPECT_LE(std::fabs(strict.value), 1e-18L);
    const Outcome standard = evaluate(ackley, 0, 0, MathRules::Standard);
    EXPECT_NEAR(double(standard.value), -4.6e-10, 0.05e-10);
}

// Under strict rules the grid is computed point by point: every value and warning is the one a
// single evaluation gives, on one thread and on several.
TEST_F(StrictMathTest, AGridGivesWhatItsPointsGive) {
    TEq eq = surfaceEquation();
    eq.Rules = MathRules::Strict;
    eq.SetText("sqrt(1-x^2-y^2) + e*x^y + atanh(y)");
    ASSERT_EQ(eq.ErrCode, 0);
    std::vector<Extended> xs, ys;
    for (int i = -8; i <= 8; ++i) {
        xs.push_back(i / 8.0L);
        ys.push_back(i / 8.0L);
    }
    for (const unsigned threads : {1u, 4u}) {
        std::vector<std::vector<EvaluatedPoint>> grid(xs.size());
        eq.EvaluateGrid(
            xs, ys, [&](std::size_t i, const std::vector<EvaluatedPoint>& row) { grid[i] = row; },
            GridSharing{threads, std::chrono::nanoseconds(0)});
        for (std::size_t i = 0; i < xs.size(); ++i)
            for (std::size_t j = 0; j < ys.size(); ++j) {
                eq.SetArg(0, xs[i]);
                eq.SetArg(1, ys[j]);
                const Extended value = eq.Evaluate();
                ASSERT_EQ(grid[i][j].Warning, eq.Warning) << i << "," << j;
                ASSERT_EQ(grid[i][j].Value, value) << i << "," << j;
            }
        // (1, 0.5) lies outside the unit disk, where only the root fails.
        EXPECT_TRUE(grid[16][12].Warning);
    }
}
