#pragma once

#include <cstdint>

// A screen of high density shows r device pixels per logical pixel of the window. Pictures made
// for it are drawn r times larger in device pixels and shown at their logical size, so each of
// their pixels is one pixel of the screen. This is the one conversion from the logical sizes the
// program is laid out in (the graph, the strips, the fonts) to those pixels.

// The device pixels that a length of logical pixels covers at ratio r: rounded to the nearest,
// halves away from zero, held to the 32-bit range. Exact at r = 1. r must be above 0.
[[nodiscard]] int32_t scaledPixels(int32_t logicalPixels, double ratio);
