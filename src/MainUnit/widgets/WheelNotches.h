#pragma once

#include <cstdint>

// Whole notches of a mouse wheel from the deltas it reports, in eighths of a degree: 120 is one
// notch of a common wheel. A wheel with finer steps (or a touchpad) reports parts of a notch;
// they add up, and each whole notch is handed on once. Turning the other way drops what was left
// of a notch, so the new direction counts from its first part.
class WheelNotches {
public:
    static constexpr int32_t DeltaPerNotch = 120;

    // The whole notches that this delta completes: > 0 away from the user, < 0 towards.
    [[nodiscard]] int32_t Add(int32_t delta);

private:
    int64_t rest_ = 0;
};
