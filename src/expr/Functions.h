#pragma once

#include "expr/Extended.h"
#include "expr/FaultWatch.h"

#include <cstddef>
#include <string_view>

// The functions of the language, one row each. Everything else that knows the functions reads
// this table: the normalisation, the interpreter, the compiled forms, the tests' generators and
// the checks of the help texts.

using OneArgument = Extended (*)(FaultWatch&, Extended);
using TwoArguments = Extended (*)(FaultWatch&, Extended, Extended);

// A function of the language: exactly one of one and two is set.
struct FunctionEntry {
    // In upper case, as the normalisation leaves it in a text.
    std::string_view name;
    OneArgument one;
    TwoArguments two;
    // How the help shows it: "sin(x)", "log(a,x) = ln(x)/ln(a)".
    std::string_view help;

    [[nodiscard]] int Arity() const { return one != nullptr ? 1 : 2; }
};

// The rows of the table, in order; they last as long as the program.
class FunctionList {
public:
    FunctionList(const FunctionEntry* rows, std::size_t count) : rows_(rows), count_(count) {}
    [[nodiscard]] const FunctionEntry* begin() const { return rows_; }
    [[nodiscard]] const FunctionEntry* end() const { return rows_ + count_; }
    [[nodiscard]] std::size_t size() const { return count_; }

private:
    const FunctionEntry* rows_;
    std::size_t count_;
};

// Every function of the language. The order of the rows is the order in which the normalisation
// upper-cases their names (see upperCasedNames).
[[nodiscard]] FunctionList functions();

// The function with this upper-case name; nothing for any other name.
[[nodiscard]] const FunctionEntry* findFunction(std::string_view name);
