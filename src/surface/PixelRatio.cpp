#include "surface/PixelRatio.h"

#include <algorithm>
#include <cmath>
#include <limits>

int32_t scaledPixels(int32_t logicalPixels, double ratio) {
    const double scaled = std::round(double(logicalPixels) * ratio);
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    return int32_t(std::clamp(scaled, lo, hi));
}
