#pragma once

#include "expr/Extended.h"

#include <optional>
#include <string>

// How a number outside the equation is written. Typed: as the user types it into a number field,
// with "." or "," as the decimal mark and blanks around it ignored. Script: as scripts write it
// on the command line, with "." alone and nothing around it (the "," separates the parts of a
// vector there).
enum class DecimalNotation { Typed, Script };

// Reads a plain decimal number: an optional sign, digits with at most one decimal mark, an
// optional exponent ("1.5E-3"). Anything else is unreadable: words such as "inf" or "nan",
// hexadecimal, a second mark, and values beyond the extended range. Tiny values read as a
// denormal or 0.
[[nodiscard]] std::optional<Extended> readDecimal(const std::string& text,
                                                  DecimalNotation notation);

// The text with its first "," turned into "."; the number fields show "." after an update.
[[nodiscard]] std::string CommaToPoint(std::string text);
