#pragma once

#include <limits>

// Every number of the engine and the model is an 80-bit extended value: a 64-bit significand,
// a 15-bit exponent, rounding to nearest. On x86-64 that is long double.
using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "ORVEX needs long double to be the 80-bit extended type (64-bit significand)");
