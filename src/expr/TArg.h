#pragma once

#include "expr/Extended.h"

#include <string>
#include <vector>

// One variable of an equation object: a name (cut to 10 characters) and its current value.
struct TArg {
    std::string Name;
    Extended Value = 0;
};
using TArgs = std::vector<TArg>;
