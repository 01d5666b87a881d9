#include "expr/Operations.h"

namespace {

Extended Pwr(FaultWatch& watch, Extended p, Extended q) {
    return Power(watch, p, q);
}

// Names are compared in this order.
const FunctionList functions = {{
    {"EXP", Exp, nullptr},     {"LN", Ln, nullptr},       {"SQR", Sqr, nullptr},
    {"SQRT", Sqrt, nullptr},   {"ABS", Abs, nullptr},     {"SIN", Sin, nullptr},
    {"COS", Cos, nullptr},     {"TAN", Tan, nullptr},     {"COT", Cot, nullptr},
    {"ASIN", Asin, nullptr},   {"ACOS", Acos, nullptr},   {"ATAN", Atan, nullptr},
    {"ACOT", Acot, nullptr},   {"SINH", Sinh, nullptr},   {"COSH", Cosh, nullptr},
    {"TANH", Tanh, nullptr},   {"COTH", Coth, nullptr},   {"ASINH", Asinh, nullptr},
    {"ACOSH", Acosh, nullptr}, {"ATANH", Atanh, nullptr}, {"ACOTH", Acoth, nullptr},
    {"PWR", nullptr, Pwr},     {"LOG", nullptr, Log},
}};

} // namespace

const FunctionList& Functions() {
    return functions;
}

const FunctionEntry* FindFunction(std::string_view name) {
    for (const FunctionEntry& f : functions)
        if (f.name == name)
            return &f;
    return nullptr;
}
