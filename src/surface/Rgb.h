#pragma once

#include <cstdint>

// A colour as (red, green, blue), each 0..255.
struct Rgb {
    uint8_t R = 0;
    uint8_t G = 0;
    uint8_t B = 0;

    friend constexpr bool operator==(Rgb a, Rgb b) {
        return a.R == b.R && a.G == b.G && a.B == b.B;
    }
    friend constexpr bool operator!=(Rgb a, Rgb b) { return !(a == b); }
};

namespace colors {
constexpr Rgb White{255, 255, 255};
constexpr Rgb Black{0, 0, 0};
constexpr Rgb Silver{192, 192, 192};
constexpr Rgb Grey{127, 127, 127};
constexpr Rgb Red{255, 0, 0};
constexpr Rgb Blue{0, 0, 255};
} // namespace colors
