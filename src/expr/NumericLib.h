#pragma once

#include "expr/Extended.h"
#include "expr/FaultWatch.h"

#include <cstdint>

// The arithmetic behind the operators and functions of the language. Each routine computes its
// own formula (EXP as 2^(x log2 e), LN as ln 2 * log2 x, ...), so results and the places where
// faults arise follow those formulas rather than the textbook functions. Faults go to the watch.

// base^exponent: 1 for a zero exponent, e^(a ln b) for a positive base, 0 for a zero base, and
// for a negative base only integral exponents (otherwise an invalid operation).
Extended Power(FaultWatch& watch, Extended base, Extended exponent);
// The power of a positive base from its logarithm, e^(exponent lnBase), for a non-zero exponent,
// as Power computes it: the powers of one base take its logarithm once.
Extended powerOfPositive(FaultWatch& watch, Extended lnBase, Extended exponent);

// The square root, and 0 for a negative number, which is not a fault.
Extended SafeSqrt(Extended x);

// Where the watch carries strict rules, SQRT of a negative number is an invalid operation, and
// 0 to a negative power and ATANH(±1) are divisions by zero (ACOTH(±1) is one under both).

Extended Exp(FaultWatch& watch, Extended x);
Extended Ln(FaultWatch& watch, Extended x);
Extended Sqr(FaultWatch& watch, Extended x);
Extended Sqrt(FaultWatch& watch, Extended x);
Extended Abs(FaultWatch& watch, Extended x);
Extended Sin(FaultWatch& watch, Extended x);
Extended Cos(FaultWatch& watch, Extended x);
Extended Tan(FaultWatch& watch, Extended x);
Extended Cot(FaultWatch& watch, Extended x);
Extended Asin(FaultWatch& watch, Extended x);
Extended Acos(FaultWatch& watch, Extended x);
Extended Atan(FaultWatch& watch, Extended x);
Extended Acot(FaultWatch& watch, Extended x);
Extended Sinh(FaultWatch& watch, Extended x);
Extended Cosh(FaultWatch& watch, Extended x);
Extended Tanh(FaultWatch& watch, Extended x);
Extended Coth(FaultWatch& watch, Extended x);
Extended Asinh(FaultWatch& watch, Extended x);
Extended Acosh(FaultWatch& watch, Extended x);
Extended Atanh(FaultWatch& watch, Extended x);
Extended Acoth(FaultWatch& watch, Extended x);
Extended Floor(FaultWatch& watch, Extended x);
Extended Ceil(FaultWatch& watch, Extended x);
// -1, 0 or 1.
Extended Sign(FaultWatch& watch, Extended x);

// The angle of the point (x, y) from the positive x axis, in (-pi, pi]; 0 at the origin.
Extended Atan2(FaultWatch& watch, Extended y, Extended x);
// The smaller and the larger of two numbers; the first when they are equal.
Extended Min(FaultWatch& watch, Extended a, Extended b);
Extended Max(FaultWatch& watch, Extended a, Extended b);
// The remainder of a divided by b with the sign of b, a - b floor(a/b), computed exactly before
// its one rounding; b = 0 is a division by zero.
Extended Mod(FaultWatch& watch, Extended a, Extended b);

// The logarithm of q to the base p, log2 q / log2 p. Faults in this order: q = 0, q < 0, p = 0,
// p < 0, then p = 1 (a division by zero, or 0/0 when q = 1 too).
Extended Log(FaultWatch& watch, Extended p, Extended q);
// Log in two parts, so that the logarithms to one base take log2 of the base once: the base's
// log2 with its fault, then the logarithm of q to it, as Log computes it.
struct LogBase {
    Extended log2;
    int32_t fault;
};
LogBase baseOfLog(Extended p);
Extended logTo(FaultWatch& watch, const LogBase& base, Extended q);
