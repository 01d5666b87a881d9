#pragma once

#include <cstdint>

// One step of the view's angles by a number of degrees, with the rules that keep Turn near 0..359
// and Tilt near -90..90. A drag steps by half the pixels it moved; the arrow keys by a fixed
// number of degrees. Each rule looks only at the angle it starts from, so a large step may
// overshoot (Turn below 0, Tilt beyond -90) and the next one starts from there.

// Right turns the view with decreasing Turn; from below 5 the step crosses 0 and a whole turn is
// added.
[[nodiscard]] int32_t turnRightBy(int32_t turn, int64_t degrees);
// Left turns it with increasing Turn; from 355 on the step crosses 360 and a whole turn is taken
// off.
[[nodiscard]] int32_t turnLeftBy(int32_t turn, int64_t degrees);
// Down lowers Tilt towards the view from above; from below -85 it goes straight to -90.
[[nodiscard]] int32_t tiltDownBy(int32_t tilt, int64_t degrees);
// Up raises Tilt; from above 85 it goes straight to 90.
[[nodiscard]] int32_t tiltUpBy(int32_t tilt, int64_t degrees);
