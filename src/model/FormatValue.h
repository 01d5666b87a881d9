#pragma once

#include "expr/Extended.h"

#include <string>

// The one format of every number the program shows: 4 significant digits, fixed notation for
// decimal exponents -3..4 and scientific ("1.235E4", "1.234E-5") otherwise, "INF"/"NAN" with
// their sign. The decimal separator is the caller's (the locale's in the window).
[[nodiscard]] std::string FormatValue(Extended v, char separator = '.');
