#include "expr/NumericLib.h"

#include "ExtendedCompare.h"
#include "expr/Evaluate.h"
#include "expr/Random.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

const Extended pi = 3.141592653589793238462643383279502884L;

struct FunctionRow {
    const char* name; // names the row as well
    std::vector<Extended> args;
    Extended value;
    int32_t code;
    int64_t ulps; // 0: exact
};

std::string describe(const FunctionRow& row) {
    std::string text = std::string(row.name) + "(";
    for (std::size_t i = 0; i < row.args.size(); ++i)
        text += (i ? "," : "") + std::to_string(static_cast<double>(row.args[i]));
    return text + ")";
}

void expectRows(const std::vector<FunctionRow>& rows) {
    for (const FunctionRow& row : rows) {
        const CodedValue result = ApplyFunction(row.name, row.args);
        EXPECT_EQ(result.code, row.code) << describe(row);
        if (row.code != 0)
            EXPECT_EQ(result.value, 0) << describe(row);
        else if (row.ulps == 0)
            EXPECT_EQ(result.value, row.value) << describe(row);
        else
            EXPECT_TRUE(WithinUlps(row.value, result.value, row.ulps)) << describe(row);
    }
}

} // namespace

TEST(NumericLibTest, OneArgumentFunctions) {
    expectRows({
        {"SQRT", {-4}, 0, 0, 0},
        {"SQRT", {4}, 2, 0, 0},
        {"SQR", {-3}, 9, 0, 0},
        {"SQR", {1e3000L}, 0, 2, 0},
        {"ABS", {-2.5L}, 2.5L, 0, 0},
        {"EXP", {0}, 1, 0, 0},
        {"EXP", {1}, expl(1), 0, 2},
        {"EXP", {12000}, 0, 2, 0},
        {"EXP", {-12000}, 0, 0, 0}, // underflow is no fault
        {"LN", {1}, 0, 0, 0},
        {"LN", {8}, logl(8), 0, 2},
        {"LN", {0}, 0, 1, 0},
        {"LN", {-1}, 0, 3, 0},
        {"SIN", {pi / 2}, 1, 0, 0},
        {"SIN", {0x1p63L}, 0, 0, 0}, // beyond 2^63 SIN and COS give 0
        {"COS", {-0x1p64L}, 0, 0, 0},
        {"COS", {0}, 1, 0, 0},
        {"TAN", {pi / 4}, tanl(pi / 4), 0, 0},
        {"COT", {0}, 0, 1, 0},
        {"COT", {pi / 4}, 1 / tanl(pi / 4), 0, 0},
        {"ASIN", {1}, pi / 2, 0, 0},
        {"ASIN", {-0.5L}, asinl(-0.5L), 0, 2},
        {"ASIN", {1.5L}, 0, 3, 0},
        {"ACOS", {-1}, pi, 0, 0},
        {"ACOS", {0.5L}, acosl(0.5L), 0, 2},
        {"ACOS", {-1.01L}, 0, 3, 0},
        {"ATAN", {1}, pi / 4, 0, 0},
        {"ACOT", {0}, pi / 2, 0, 0},
        {"ACOT", {-1}, 3 * pi / 4, 0, 1}, // in (0, pi), not (-pi/2, pi/2)
    });
}

TEST(NumericLibTest, HyperbolicFunctions) {
    expectRows({
        {"SINH", {1}, sinhl(1), 0, 4},
        {"SINH", {0}, 0, 0, 0},
        {"COSH", {1}, coshl(1), 0, 4},
        {"SINH", {12000}, 0, 2, 0},
        {"COSH", {-11370}, 0, 2, 0}, // e^x tiny but not 0: 0.25 / c leaves the range
        {"SINH", {-11420}, 0, 1, 0}, // e^x is 0: 0.25 / 0
        {"COSH", {-11420}, 0, 1, 0},
        {"TANH", {6000}, 1, 0, 0},
        {"TANH", {-6000}, -1, 0, 0},
        {"TANH", {5678}, 1, 0, 0},
        {"TANH", {0.5L}, tanhl(0.5L), 0, 4},
        {"COTH", {0}, 0, 1, 0},
        {"COTH", {0.5L}, 1 / tanhl(0.5L), 0, 4},
        {"ASINH", {0}, 0, 0, 0},
        {"ASINH", {1e12L}, logl(2) + logl(1e12L), 0, 2},
        {"ASINH", {-1e12L}, -(logl(2) + logl(1e12L)), 0, 2},
        {"ASINH", {1e-10L}, asinhl(1e-10L), 0, 2}, // ln(1 + u) from u keeps small values
        {"ASINH", {-2}, asinhl(-2), 0, 4},
        {"ACOSH", {1}, 0, 0, 0},
        {"ACOSH", {2}, acoshl(2), 0, 4},
        {"ACOSH", {0.5L}, 0, 3, 0},
        {"ACOSH", {-1}, 0, 3, 0},
        {"ACOSH", {-2}, 0, 3, 0},
        {"ACOSH", {-1e10L}, 0, 3, 0}, // x + root rounds to 0: still no logarithm
        {"ATANH", {0}, 0, 0, 0},
        {"ATANH", {0.5L}, atanhl(0.5L), 0, 4},
        {"ATANH", {-1e-12L}, atanhl(-1e-12L), 0, 2},
        {"ATANH", {1}, 1.1e4932L, 0, 0}, // a huge value, not a fault
        {"ATANH", {-2}, -1.1e4932L, 0, 0},
        {"ACOTH", {2}, atanhl(0.5L), 0, 4},
        {"ACOTH", {-2}, -atanhl(0.5L), 0, 4},
        {"ACOTH", {0.5L}, 0, 3, 0},
        {"ACOTH", {0}, 0, 3, 0},
        {"ACOTH", {1}, 0, 1, 0},
        {"ACOTH", {-1}, 0, 1, 0},
    });
}

TEST(NumericLibTest, PowerFollowsTheSignOfItsBase) {
    expectRows({
        {"PWR", {0, 0}, 1, 0, 0},
        {"PWR", {0, -1}, 0, 0, 0}, // not a fault
        {"PWR", {0, 2}, 0, 0, 0},
        {"PWR", {5, 0}, 1, 0, 0},
        {"PWR", {-5, 0}, 1, 0, 0},
        {"PWR", {2, 0.5L}, sqrtl(2), 0, powerUlps},
        {"PWR", {-2, 3}, -8, 0, powerUlps},
        {"PWR", {-2, 2}, 4, 0, powerUlps},
        {"PWR", {-2, -1}, -0.5L, 0, powerUlps},
        {"PWR", {-3, 1e30L}, 0, 2, 0}, // even: positive, and far beyond the range
        {"PWR", {-8, 1.0L / 3}, 0, 3, 0},
        {"PWR", {-1.2L, 3.6L}, 0, 3, 0},
        {"PWR", {10, 5000}, 0, 2, 0},
        {"PWR", {10, -5000}, 0, 0, 0},
        {"PWR", {10, 1e4932L}, 0, 2, 0}, // the product a ln b itself overflows
    });
}

TEST(NumericLibTest, LogReportsItsFaultsInOrder) {
    expectRows({
        {"LOG", {2, 8}, 3, 0, 0},
        {"LOG", {10, 0.001L}, -3, 0, 2},
        {"LOG", {1, 5}, 0, 1, 0},
        {"LOG", {1, 1}, 0, 3, 0}, // 0/0
        {"LOG", {2, 0}, 0, 1, 0},
        {"LOG", {0, 2}, 0, 1, 0},
        {"LOG", {-2, 2}, 0, 3, 0},
        // The second argument is looked at first ...
        {"LOG", {-2, 0}, 0, 1, 0},
        {"LOG", {0, -2}, 0, 3, 0},
        {"LOG", {1, -2}, 0, 3, 0},
        // ... then the base, before the base 1.
        {"LOG", {0, 1}, 0, 1, 0},
        {"LOG", {-1, 1}, 0, 3, 0},
    });
}

TEST(NumericLibTest, RoundingAndSignFunctions) {
    expectRows({
        {"FLOOR", {2.5L}, 2, 0, 0},
        {"FLOOR", {-2.5L}, -3, 0, 0},
        {"FLOOR", {-0.5L}, -1, 0, 0},
        {"FLOOR", {-3}, -3, 0, 0},
        {"CEIL", {2.5L}, 3, 0, 0},
        {"CEIL", {-2.5L}, -2, 0, 0},
        {"CEIL", {1e4000L}, 1e4000L, 0, 0},
        {"SIGN", {-1e-4940L}, -1, 0, 0},
        {"SIGN", {0}, 0, 0, 0},
        {"SIGN", {-0.0L}, 0, 0, 0},
        {"SIGN", {7}, 1, 0, 0},
        {"MIN", {2, -3}, -3, 0, 0},
        {"MIN", {-3, 2}, -3, 0, 0},
        {"MAX", {2, -3}, 2, 0, 0},
        {"MAX", {-1e4000L, -1e4001L}, -1e4000L, 0, 0},
    });
    // A zero result is +0, which never shows as "-0".
    EXPECT_FALSE(std::signbit(ApplyFunction("CEIL", {-0.5L}).value));
    EXPECT_FALSE(std::signbit(ApplyFunction("SIGN", {-0.0L}).value));
    EXPECT_FALSE(std::signbit(ApplyFunction("MOD", {-4, 2}).value));
}

TEST(NumericLibTest, Atan2TakesTheQuadrantFromBothSigns) {
    expectRows({
        {"ATAN2", {1, 1}, pi / 4, 0, 1},
        {"ATAN2", {1, -1}, 3 * pi / 4, 0, 1},
        {"ATAN2", {-1, -1}, -3 * pi / 4, 0, 1},
        {"ATAN2", {-1, 1}, -pi / 4, 0, 1},
        {"ATAN2", {0, 2}, 0, 0, 0},
        {"ATAN2", {2, 0}, pi / 2, 0, 0},
        {"ATAN2", {0, -2}, pi, 0, 0},
        {"ATAN2", {-2, 0}, -pi / 2, 0, 0},
        {"ATAN2", {0, 0}, 0, 0, 0},
        {"ATAN2", {-0.0L, -2}, pi, 0, 0}, // a signed zero is 0: pi, not -pi
        {"ATAN2", {1e4000L, 1e-4000L}, pi / 2, 0, 0},
    });
}

TEST(NumericLibTest, ModTakesTheSignOfTheDivisor) {
    expectRows({
        {"MOD", {7, 3}, 1, 0, 0},
        {"MOD", {-7, 3}, 2, 0, 0},
        {"MOD", {7, -3}, -2, 0, 0},
        {"MOD", {-7, -3}, -1, 0, 0},
        {"MOD", {5.5L, 2}, 1.5L, 0, 0},
        {"MOD", {-0.5L, 2}, 1.5L, 0, 0},
        {"MOD", {6, 3}, 0, 0, 0},
        {"MOD", {1e4000L, 3}, fmodl(1e4000L, 3), 0, 0}, // exact however far apart
        {"MOD", {5, 0}, 0, 1, 0},
        {"MOD", {0, 0}, 0, 1, 0},
        {"MOD", {-5, -0.0L}, 0, 1, 0},
    });
}

TEST(NumericLibTest, FaultsOfAFormulaKeepTheFirstMet) {
    FaultWatch watch;
    watch.divide(1, 0);
    watch.sqrt(-1);
    watch.multiply(std::numeric_limits<Extended>::max(), 2);
    EXPECT_EQ(watch.fault(), 1);
    FaultWatch invalidFirst;
    invalidFirst.subtract(std::numeric_limits<Extended>::infinity(),
                          std::numeric_limits<Extended>::infinity());
    invalidFirst.divide(1, 0);
    EXPECT_EQ(invalidFirst.fault(), 3);
}

TEST(RandomValueTest, MultiplesOfAMillionthBelowOne) {
    seedRandomValue(12345);
    std::set<Extended> seen;
    for (int i = 0; i < 20000; ++i) {
        const Extended v = RandomValue();
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 1);
        const Extended millionths = v * 1000000;
        ASSERT_TRUE(WithinUlps(std::round(millionths), millionths, 1)) << v;
        seen.insert(v);
    }
    EXPECT_GT(seen.size(), 19000u); // uniform over a million steps: repeats are rare
}

TEST(RandomValueTest, SeedRepeatsTheSequence) {
    seedRandomValue(99);
    const std::vector<Extended> first = {RandomValue(), RandomValue(), RandomValue()};
    seedRandomValue(99);
    EXPECT_EQ(first, (std::vector<Extended>{RandomValue(), RandomValue(), RandomValue()}));
}
