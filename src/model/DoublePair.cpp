#include "model/DoublePair.h"

#include <cmath>
#include <limits>

std::optional<DoublePair> DoublePair::Of(Extended v) {
    // Also none for a value that is not a number; converting one beyond the doubles' range
    // would not be defined.
    if (!(std::fabs(v) <= std::numeric_limits<double>::max()))
        return std::nullopt;
    const double hi = static_cast<double>(v);
    const Extended rest = v - Extended(hi);
    // A zero rest takes the sign of hi, so that -0 comes back as -0 and not as -0 + 0 = +0.
    const DoublePair pair{hi, rest == 0 ? std::copysign(0.0, hi) : static_cast<double>(rest)};
    const Extended back = pair.Value();
    if (!(back == v) || std::signbit(back) != std::signbit(v))
        return std::nullopt;
    return pair;
}
