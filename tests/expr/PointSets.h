#pragma once

// The points at which the engine's tests compare evaluations, and the bitwise comparison of
// extended values they share.

#include "expr/Extended.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

// The 80 bits of an extended value: sign, exponent and significand, without the padding.
inline bool SameBits(Extended a, Extended b) {
    return std::memcmp(&a, &b, 10) == 0;
}

inline std::string Describe(Extended v) {
    std::ostringstream text;
    text.precision(21);
    text << v;
    return text.str();
}

struct Point {
    Extended x;
    Extended y;
};

// A grid of points: every x with every y, x outer.
struct PointSet {
    std::vector<Extended> xs;
    std::vector<Extended> ys;
};

inline std::vector<Point> PointsOf(const PointSet& set) {
    std::vector<Point> points;
    for (Extended x : set.xs)
        for (Extended y : set.ys)
            points.push_back({x, y});
    return points;
}

// The grid that the model's sampling makes of a definition set with n intervals per axis.
inline PointSet GridSet(Point center, Point radius, int32_t n) {
    auto coordinates = [n](Extended c, Extended r) {
        std::vector<Extended> values;
        for (int32_t k = 0; k <= n; ++k)
            values.push_back(((r * 2) * static_cast<Extended>(k)) / static_cast<Extended>(n) +
                             (c - r));
        return values;
    };
    return {coordinates(center.x, radius.x), coordinates(center.y, radius.y)};
}

// The definition sets: the start-up one, a wide one, one so small that quotients overflow, one
// so large that products do, the unit square where domains end, and the values no grid holds
// (NaN, infinities, signed zeros, the extremes of the range).
inline std::vector<PointSet> DefinitionSets() {
    using Limits = std::numeric_limits<Extended>;
    const Extended inf = Limits::infinity();
    const Extended nan = Limits::quiet_NaN();
    const PointSet special = {{nan, inf, -inf, -0.0L, Limits::max(), -Limits::max(),
                               Limits::denorm_min(), Limits::min(), 1.0L, -1.0L},
                              {0.0L, -0.0L, 1.0L, -2.5L, nan}};
    return {GridSet({0, 0}, {1, 1}, 10),
            GridSet({0, 0}, {30, 2}, 10),
            GridSet({0, 0}, {1e-2000L, 1e-4940L}, 6),
            GridSet({1e4000L, -1e4000L}, {1e4000L, 1e4000L}, 6),
            GridSet({0.5L, -0.5L}, {0.5L, 0.5L}, 8),
            special};
}
