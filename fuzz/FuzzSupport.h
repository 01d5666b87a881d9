#pragma once

// What the engine harnesses share: stopping on a broken promise, comparing values bit for bit,
// and the points at which equations are evaluated.

#include "expr/Extended.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

// Stops the run so that libFuzzer keeps the input that broke the promise.
inline void require(bool holds, const char* promise, const std::string& text) {
    if (holds)
        return;
    std::fprintf(stderr, "broken: %s\ntext: \"%s\"\n", promise, text.c_str());
    std::abort();
}

// The 80 bits of an extended value; the padding bytes of long double hold no value.
inline bool sameBits(Extended a, Extended b) {
    return std::memcmp(&a, &b, 10) == 0;
}

struct Point {
    Extended x;
    Extended y;
};

// Ordinary points and the values a definition set scaled without bound can reach.
inline const std::array<Point, 6>& evaluationPoints() {
    static const std::array<Point, 6> points = {{
        {0, 0},
        {1.5L, -2},
        {-0.25L, 3e3L},
        {-0.0L, 1e-4940L},
        {1e4000L, -1e4000L},
        {std::numeric_limits<Extended>::infinity(), std::numeric_limits<Extended>::quiet_NaN()},
    }};
    return points;
}
