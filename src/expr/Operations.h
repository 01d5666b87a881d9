#pragma once

#include "expr/CodedValue.h"
#include "expr/FaultWatch.h"
#include "expr/NumericLib.h"
#include "expr/Tokens.h"

#include <array>
#include <string_view>

// The arithmetic of one operator and the functions of the language, shared by the text
// interpreter and the compiled form so that both compute every result the same way.

// acc <op> v, the running result of a level and its next operand. Faults go to the watch; None,
// which joins nothing, is raised there as SyntaxError.
inline Extended Operate(FaultWatch& watch, OperatorKind op, Extended v, Extended acc) {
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

using OneArgument = Extended (*)(FaultWatch&, Extended);
using TwoArguments = Extended (*)(FaultWatch&, Extended, Extended);

// A function of the language: exactly one of one and two is set.
struct FunctionEntry {
    std::string_view name;
    OneArgument one;
    TwoArguments two;
};

// Every function of the language, by its upper-case name, in the order names are compared.
using FunctionList = std::array<FunctionEntry, 23>;
[[nodiscard]] const FunctionList& Functions();

// The function with this upper-case name; nothing for any other name.
[[nodiscard]] const FunctionEntry* FindFunction(std::string_view name);
