#include "expr/Functions.h"

#include "expr/NumericLib.h"

#include <iterator>

namespace {

Extended Pwr(FaultWatch& watch, Extended p, Extended q) {
    return Power(watch, p, q);
}

// Where two names can share letters in a typed text ("absin", "cosin", "cotan"), the earlier row
// keeps them; a name that contains another is upper-cased before it wherever its row stands.
// Rows are added at the end: the letters of a text that an earlier table took stay with the
// names that took them.
const FunctionEntry table[] = {
    {"ABS", Abs, nullptr, "abs(x)"},
    {"EXP", Exp, nullptr, "exp(x)"},
    {"LN", Ln, nullptr, "ln(x)"},
    {"SQR", Sqr, nullptr, "sqr(x)"},
    {"SQRT", Sqrt, nullptr, "sqrt(x)"},
    {"SIN", Sin, nullptr, "sin(x)"},
    {"COS", Cos, nullptr, "cos(x)"},
    {"TAN", Tan, nullptr, "tan(x)"},
    {"COT", Cot, nullptr, "cot(x)"},
    {"ASIN", Asin, nullptr, "asin(x)"},
    {"ACOS", Acos, nullptr, "acos(x)"},
    {"ATAN", Atan, nullptr, "atan(x)"},
    {"ACOT", Acot, nullptr, "acot(x)"},
    {"SINH", Sinh, nullptr, "sinh(x)"},
    {"COSH", Cosh, nullptr, "cosh(x)"},
    {"TANH", Tanh, nullptr, "tanh(x)"},
    {"COTH", Coth, nullptr, "coth(x)"},
    {"ASINH", Asinh, nullptr, "asinh(x)"},
    {"ACOSH", Acosh, nullptr, "acosh(x)"},
    {"ATANH", Atanh, nullptr, "atanh(x)"},
    {"ACOTH", Acoth, nullptr, "acoth(x)"},
    {"LOG", nullptr, Log, "log(a,x) = ln(x)/ln(a)"},
    {"PWR", nullptr, Pwr, "pwr(x,a) = x^a"},
    {"FLOOR", Floor, nullptr, "floor(x)"},
    {"CEIL", Ceil, nullptr, "ceil(x)"},
    {"SIGN", Sign, nullptr, "sign(x)"},
    {"ATAN2", nullptr, Atan2, "atan2(y,x)"},
    {"MIN", nullptr, Min, "min(a,b)"},
    {"MAX", nullptr, Max, "max(a,b)"},
    {"MOD", nullptr, Mod, "mod(a,b) = a - b*floor(a/b)"},
};

} // namespace

FunctionList functions() {
    return {table, std::size(table)};
}

const FunctionEntry* findFunction(std::string_view name) {
    for (const FunctionEntry& f : table)
        if (f.name == name)
            return &f;
    return nullptr;
}
