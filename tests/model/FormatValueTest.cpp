/*
 * Checks the text FormatValue makes of extended values: four significant digits in fixed or E
 * notation, with names for infinities and NaN. A table feeds one parameterised test; two plain
 * tests add the rounding of ties and their nearest neighbours, and a separator other than the
 * point.
 */
#include "model/FormatValue.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

struct FormatRow {
    // Becomes part of the test's name, so GoogleTest needs it unique and made of letters, digits
    // or underscores.
    const char* name;
    Extended value;
    const char* text;
};

class FormatValueTest : public testing::TestWithParam<FormatRow> {};

} // namespace

TEST_P(FormatValueTest, FourSignificantDigits) {
    EXPECT_EQ(FormatValue(GetParam().value), GetParam().text);
}

// The notation follows from the rounded value: 9999.5 becomes 10000 and prints as 1E4, while
// 0.000099996 becomes 0.0001 and stays fixed. Zeros at the end of a fraction go, those of a whole
// number stay. Negative zero loses its sign, but a negative NaN keeps it. The smallest denormal's
// text holds only where Extended is the 80-bit format.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatValueTest,
    testing::Values(
        FormatRow{"One", 1, "1"}, FormatRow{"Half", 0.5L, "0.5"}, FormatRow{"MinusTwo", -2, "-2"},
        FormatRow{"HalfRoundsUp", 1234.5L, "1235"}, FormatRow{"FiveDigits", 12345, "1.235E4"},
        FormatRow{"SmallFixed", 0.0001234L, "0.0001234"},
        FormatRow{"SmallScientific", 0.00001234L, "1.234E-5"},
        FormatRow{"CarryIntoNextDecade", 9999.5L, "1E4"},
        FormatRow{"JustBelowTheCarry", 9999.4999L, "9999"}, FormatRow{"Zero", 0, "0"},
        FormatRow{"NegativeZero", -0.0L, "0"}, FormatRow{"WholeDigitsPadded", 100, "100"},
        FormatRow{"LargestFixed", 12340, "1.234E4"}, FormatRow{"FourDigitsFixed", 1000, "1000"},
        FormatRow{"TenThousand", 10000, "1E4"}, FormatRow{"Fraction", 3.14159L, "3.142"},
        FormatRow{"TrailingZerosDropped", 2.5000001L, "2.5"},
        FormatRow{"NegativeFraction", -0.012345L, "-0.01235"},
        FormatRow{"SmallestFixed", 0.001L, "0.001"},
        FormatRow{"BelowSmallestFixed", 0.00099999L, "0.001"},
        FormatRow{"FourZerosAfterTheSeparator", 0.0009999L, "0.0009999"},
        FormatRow{"FirstScientificDecade", 0.00009999L, "9.999E-5"},
        FormatRow{"RoundingIntoFixed", 0.000099996L, "0.0001"},
        FormatRow{"Huge", 1.5e300L, "1.5E300"},
        FormatRow{"LargestExtended", std::numeric_limits<Extended>::max(), "1.19E4932"},
        FormatRow{"SmallestDenormal", std::numeric_limits<Extended>::denorm_min(), "3.645E-4951"},
        FormatRow{"Infinity", std::numeric_limits<Extended>::infinity(), "INF"},
        FormatRow{"MinusInfinity", -std::numeric_limits<Extended>::infinity(), "-INF"},
        FormatRow{"NotANumber", std::numeric_limits<Extended>::quiet_NaN(), "NAN"},
        FormatRow{"NegativeNotANumber", -std::numeric_limits<Extended>::quiet_NaN(), "-NAN"}),
    [](const testing::TestParamInfo<FormatRow>& info) { return info.param.name; });

TEST(FormatValueRoundingTest, DecidesByTheExactValue) {
    // 1.0625 and 2.0625 are exact ties at the fifth digit: they round up, where rounding half to
    // even would go down. One unit below, the fifth digit is a 4.
    EXPECT_EQ(FormatValue(1.0625L), "1.063");
    EXPECT_EQ(FormatValue(2.0625L), "2.063");
    // A negative tie moves away from zero; rounding towards positive infinity would give -2.062.
    EXPECT_EQ(FormatValue(-2.0625L), "-2.063");
    EXPECT_EQ(FormatValue(std::nextafter(1.0625L, 0.0L)), "1.062");
    // 9999.5 itself carries to 1E4, so its nearest neighbour below shows that the carry does not
    // start too early.
    EXPECT_EQ(FormatValue(std::nextafter(9999.5L, 0.0L)), "9999");
}

TEST(FormatValueRoundingTest, UsesTheGivenSeparator) {
    // Without a fraction no separator appears, and thousands are not grouped.
    EXPECT_EQ(FormatValue(1234.5L, ','), "1235");
    EXPECT_EQ(FormatValue(0.5L, ','), "0,5");
    EXPECT_EQ(FormatValue(-12345, ','), "-1,235E4");
    EXPECT_EQ(FormatValue(0.00001234L, ','), "1,234E-5");
}
