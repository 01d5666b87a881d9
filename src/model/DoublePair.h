#pragma once

#include "expr/Extended.h"

#include <optional>

// An extended value held as two doubles whose sum is that value to the last bit. A loop that
// reads the same extended values at every step loads a double at a fraction of the cost of an
// extended value, and cannot keep a dozen of them in the eight registers the extended arithmetic
// has; adding the two doubles back in extended precision is exact.
struct DoublePair {
    double Hi = 0;
    double Lo = 0;

    // None when no two doubles sum to v: v not finite, beyond the range of a double, or with bits
    // too far below its leading one for the second double to hold them.
    [[nodiscard]] static std::optional<DoublePair> Of(Extended v);
    [[nodiscard]] Extended Value() const { return Extended(Hi) + Extended(Lo); }
};
