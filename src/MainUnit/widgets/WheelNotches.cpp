#include "MainUnit/widgets/WheelNotches.h"

int32_t WheelNotches::Add(int32_t delta) {
    if ((delta > 0 && rest_ < 0) || (delta < 0 && rest_ > 0))
        rest_ = 0;
    rest_ += delta;
    // Division truncates towards zero, so the part of a notch left over keeps its direction.
    const int64_t notches = rest_ / DeltaPerNotch;
    rest_ -= notches * DeltaPerNotch;
    return int32_t(notches);
}
