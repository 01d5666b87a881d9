#pragma once

#include "expr/Tokens.h"

#include <string>
#include <string_view>

// Rewrites a text that the check accepted into the form the evaluator reads strictly from left
// to right: a sign in front of every expression, group and function argument, and parentheses
// wherever the priority of the operators changes ("x+y*2" becomes "+x+(y*2)"). Never fails.
[[nodiscard]] std::string PrepareExpr(std::string_view text);

// 2 for power, 1 for multiply and divide, 0 for every other operator.
[[nodiscard]] int OperatorPriority(OperatorKind op);
