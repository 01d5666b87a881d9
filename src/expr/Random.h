#pragma once

#include "expr/Extended.h"

#include <cstdint>

// The random number behind "#": an integer drawn uniformly from 0 to 999999, divided by 1000000.
// The generator is seeded from the clock when first used.
Extended RandomValue();

// Restarts the generator from a fixed seed, so that tests can repeat a sequence.
void seedRandomValue(uint64_t seed);
