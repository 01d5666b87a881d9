// An extended value as two doubles: held to the last bit, sign of zero included, or not at all.

#include "model/DoublePair.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr std::size_t ExtendedBytes = 10;

bool sameBits(Extended a, Extended b) {
    return std::memcmp(&a, &b, ExtendedBytes) == 0;
}

TEST(DoublePair, HoldsEveryBitOrNothing) {
    const Extended inf = std::numeric_limits<Extended>::infinity();
    const struct {
        const char* name;
        Extended value;
        bool held;
    } cases[] = {
        {"zero", 0.0L, true},
        {"negative zero", -0.0L, true},
        {"a double", -0.75L, true},
        {"a third, all 64 bits", 1.0L / 3, true},
        {"one and its last bit", 1.0L + std::ldexp(1.0L, -63), true},
        {"the eye's distance", 1880 * 0.55L, true},
        {"near the top of the doubles", -0x1.fffffffffffffp1023L, true},
        {"small", std::ldexp(1.0L / 3, -1000), true},
        {"beyond the doubles", 1e309L, false},
        {"the largest extended value", std::numeric_limits<Extended>::max(), false},
        {"bits below the doubles' least", std::ldexp(1.0L + std::ldexp(1.0L, -63), -1020), false},
        {"infinite", -inf, false},
        {"not a number", std::numeric_limits<Extended>::quiet_NaN(), false},
    };
    for (const auto& c : cases) {
        const std::optional<DoublePair> pair = DoublePair::Of(c.value);
        ASSERT_EQ(pair.has_value(), c.held) << c.name;
        if (pair) {
            EXPECT_TRUE(sameBits(pair->Value(), c.value)) << c.name;
        }
    }
}

} // namespace
