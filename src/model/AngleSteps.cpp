#include "model/AngleSteps.h"

namespace {

// Turn is not reduced to one turn, but a long run of large steps must not carry it past the
// integer range: that far out, whole turns are taken off, which leaves the view as it was.
int32_t turnBy(int32_t turn, int64_t step) {
    constexpr int64_t FarOut = int64_t(360) * 1000000;
    const int64_t next = int64_t(turn) + step;
    return int32_t(next > FarOut || next < -FarOut ? next % 360 : next);
}

} // namespace

int32_t turnRightBy(int32_t turn, int64_t degrees) {
    return turn >= 5 ? turnBy(turn, -degrees) : turnBy(turn, 360 - degrees);
}

int32_t turnLeftBy(int32_t turn, int64_t degrees) {
    return turn < 355 ? turnBy(turn, degrees) : turnBy(turn, degrees - 360);
}

int32_t tiltDownBy(int32_t tilt, int64_t degrees) {
    return tilt >= -85 ? int32_t(tilt - degrees) : -90;
}

int32_t tiltUpBy(int32_t tilt, int64_t degrees) {
    return tilt <= 85 ? int32_t(tilt + degrees) : 90;
}
