#pragma once

#include "surface/Rgb.h"

// The colour maps of the height colourings, for a position t along the map.

// A perceptually uniform map from dark violet (t = 0) through blue and green to yellow (t = 1),
// its lightness rising all the way. t outside 0..1 takes the nearer end; NaN the low end.
[[nodiscard]] Rgb sequentialColor(double t);

// A map from blue (t = -1) through light grey (t = 0) to red (t = 1), lightest at 0 and darker
// towards either end, so that the sign and the distance from 0 read at once. t outside -1..1
// takes the nearer end; NaN the middle.
[[nodiscard]] Rgb divergingColor(double t);

// The colour with each component scaled by the factor, 0..1 (held to it).
[[nodiscard]] Rgb dimmed(Rgb c, double factor);
