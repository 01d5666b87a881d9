#pragma once

#include "expr/Tokens.h"
#include "expr/compiled/RowPlan.h"

// The step of a fused region that joins with an operator, by where its operand is read: one
// value for the row, a row, or the point's y. Division is never reversed or merged, since a
// region does not divide by a value of its own.

// u := r; r := operand
[[nodiscard]] FusedCode pushCode(RowSource operand);
// r := r <op> operand, for +, -, * and /
[[nodiscard]] FusedCode linkCode(OperatorKind op, RowSource operand);
// r := operand <op> r, for +, - and *
[[nodiscard]] FusedCode reversedCode(OperatorKind op, RowSource operand);
// r := u <op> r, for +, - and *
[[nodiscard]] FusedCode mergeCode(OperatorKind op);
