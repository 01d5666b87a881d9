#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// v + d, held to the 32-bit range: a point projected far off screen sits at the edge of that
// range, and offsetting it must not wrap around to the other side.
[[nodiscard]] inline int32_t saturatingAdd(int32_t v, int32_t d) {
    const int64_t sum = int64_t(v) + int64_t(d);
    return int32_t(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}
