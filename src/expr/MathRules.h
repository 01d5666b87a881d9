#pragma once

#include <cstdint>

// Which arithmetic an evaluation follows. Standard is the language's own: the root of a negative
// number is 0, e and rad are ten-digit decimals, 0 to a negative power is 0 and atanh(±1) is a
// huge finite value. Strict makes those points what mathematics says: the root of a negative
// number is an invalid operation, e and rad have their full-precision values, and 0 to a negative
// power and atanh(±1) are divisions by zero. Every other value is the same under both.
enum class MathRules : uint8_t { Standard, Strict };
