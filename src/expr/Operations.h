#pragma once

#include "expr/CodedValue.h"
#include "expr/FaultWatch.h"
#include "expr/NumericLib.h"
#include "expr/Tokens.h"

// The arithmetic of one operator, shared by the text interpreter and the compiled forms so that
// both compute every result the same way. The functions are in functions.h.

// acc <op> v, the running result of a level and its next operand. Faults go to the watch; None,
// which joins nothing, is raised there as SyntaxError.
inline Extended operate(FaultWatch& watch, OperatorKind op, Extended v, Extended acc) {
    switch (op) {
    case OperatorKind::Add:
        return watch.add(acc, v);
    case OperatorKind::Subtract:
        return watch.subtract(acc, v);
    case OperatorKind::Multiply:
        return watch.multiply(acc, v);
    case OperatorKind::Divide:
        return watch.divide(acc, v);
    case OperatorKind::Power:
        return Power(watch, acc, v);
    case OperatorKind::None:
        break;
    }
    watch.raise(ExprCode::SyntaxError);
    return 0;
}
