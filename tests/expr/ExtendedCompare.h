#pragma once

#include "expr/Extended.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <sstream>

// How many representable extended values lie between a and b (0 when equal); saturates at
// limit + 1 so a wildly wrong value does not walk the whole range.
inline int64_t UlpDistance(Extended a, Extended b, int64_t limit = 1000) {
    int64_t steps = 0;
    while (a != b && steps <= limit) {
        a = std::nextafter(a, b);
        ++steps;
    }
    return steps;
}

// Passes when actual is within maxUlps representable values of expected.
inline testing::AssertionResult WithinUlps(Extended expected, Extended actual, int64_t maxUlps) {
    if (std::isfinite(expected) && std::isfinite(actual) &&
        UlpDistance(expected, actual, maxUlps) <= maxUlps)
        return testing::AssertionSuccess();
    std::ostringstream text;
    text.precision(21);
    text << actual << " is not within " << maxUlps << " ulp of " << expected;
    return testing::AssertionFailure() << text.str();
}

// Powers of positive bases go through e^(a ln b): the rounding of ln b, of the product and of
// the scaling by log2 e all land in the exponent, so small integral powers come out a few units
// in the last place away from the exact value.
constexpr int64_t powerUlps = 4;
