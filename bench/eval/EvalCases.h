#pragma once

#include <array>
#include <string_view>

// One equation of the evaluation benchmark, in this program's language and in muParser's. The
// two texts compute the same function; only the spelling differs (muParser writes e as _e, has
// no two-argument log and no pwr).
struct EvalCase {
    std::string_view name;
    const char* text;
    const char* muParserText;
};

inline const std::array<EvalCase, 9>& EvalCases() {
    static const std::array<EvalCase, 9> cases = {{
        {"Polynomial", "x*x*x - 3*x*y*y + 2*x - y", "x*x*x - 3*x*y*y + 2*x - y"},
        {"PowerPolynomial", "x^3 - 3*x*y^2", "x^3 - 3*x*y^2"},
        {"Trigonometric", "sin(x)*cos(y)", "sin(x)*cos(y)"},
        {"ExpOfSquare", "exp(-(x^2+y^2))", "exp(-(x^2+y^2))"},
        {"Nested", "atan(sqrt(abs(sin(x*y)+cos(x-y))))", "atan(sqrt(abs(sin(x*y)+cos(x-y))))"},
        {"LogPwr", "log(2, x^2+y^2+1) + pwr(x^2+1, y)", "log2(x^2+y^2+1) + (x^2+1)^y"},
        {"Literals", "0.5*x + 1.25*y - 3.75*x*y + 2.5", "0.5*x + 1.25*y - 3.75*x*y + 2.5"},
        {"Hyperbolic", "tanh(x*y) + cosh(x)/2", "tanh(x*y) + cosh(x)/2"},
        {"Typical", "sin(x*3)*cos(y*3)+0.5*e^(-x^2-y^2)", "sin(x*3)*cos(y*3)+0.5*_e^(-x^2-y^2)"},
    }};
    return cases;
}
