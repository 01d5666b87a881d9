#pragma once

#include "expr/Extended.h"

#include <cstddef>
#include <string>
#include <vector>

// The longest name of a variable; a longer one is cut to this many characters.
inline constexpr std::size_t MaxNameLength = 10;

// One variable of an equation object: a name (cut to MaxNameLength characters) and its current
// value.
struct TArg {
    std::string Name;
    Extended Value = 0;
};
using TArgs = std::vector<TArg>;
