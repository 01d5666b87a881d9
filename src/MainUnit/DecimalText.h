#pragma once

#include "expr/Extended.h"

#include <optional>
#include <string>

// Reads a plain decimal number as the user types it into a number field: an optional sign,
// digits with at most one decimal mark ("." and "," both count), an optional exponent
// ("1.5E-3"), blanks around it ignored. Anything else is unreadable: words such as "inf" or
// "nan", hexadecimal, a second mark, and values beyond the extended range.
[[nodiscard]] std::optional<Extended> ReadDecimal(const std::string& text);

// The text with its first "," turned into "."; the number fields show "." after an update.
[[nodiscard]] std::string CommaToPoint(std::string text);
