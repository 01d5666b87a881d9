#pragma once

#include "expr/CodedValue.h"
#include "expr/MathRules.h"
#include "expr/Tokens.h"

#include <string_view>
#include <vector>

// Computes a prepared text for the current values in VarTable, reading it once from left to
// right: every operator is applied to the running result as soon as its right operand is known,
// with no priorities (those are spelled out by the parentheses of the preparation).
//
// Codes: 0, the arithmetic faults 1 (division by zero), 2 (overflow), 3 (invalid operation), and
// EvaluationFailed for a text outside the prepared form. The value is 0 whenever the code is not.
// Each "#" draws a new random number. The rules say how the few points where strict mathematics
// differs are computed.
[[nodiscard]] CodedValue EvalExpr(std::string_view text, MathRules rules = MathRules::Standard);

// acc <operator> v; None gives SyntaxError, an arithmetic fault its code.
[[nodiscard]] CodedValue ApplyOperator(OperatorKind op, Extended v, Extended acc,
                                       MathRules rules = MathRules::Standard);

// The function of the language with this upper-case name and number of arguments; any other
// combination gives SyntaxError, an arithmetic fault its code.
[[nodiscard]] CodedValue ApplyFunction(std::string_view name, const std::vector<Extended>& args,
                                       MathRules rules = MathRules::Standard);
