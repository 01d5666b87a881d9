#pragma once

#include "expr/CodedValue.h"
#include "expr/Extended.h"
#include "expr/MathRules.h"

#include <cmath>
#include <cstdint>

// Extended arithmetic that notices the three faults of the engine: a non-zero number divided by
// zero or the logarithm of zero (ExprCode::DivisionByZero), a finite computation whose result
// leaves the extended range (Overflow), and an operation without a defined result such as 0/0,
// the root or logarithm of a negative number or inf - inf (InvalidOperation). Underflow and
// inexact results are not faults.
//
// A formula runs through one watch; the first fault it meets is the one reported, and whatever
// is computed after it is discarded by the caller. The watch also carries the rules the formula
// follows, so that the routines of the numeric library read them where they differ.
class FaultWatch {
public:
    explicit FaultWatch(MathRules rules = MathRules::Standard)
        : strict_(rules == MathRules::Strict) {}

    [[nodiscard]] bool strict() const { return strict_; }
    Extended add(Extended a, Extended b) { return checked(a + b, a, b); }
    // a + (-b), as the subtraction of the language is defined.
    Extended subtract(Extended a, Extended b) { return add(a, -b); }
    Extended multiply(Extended a, Extended b) { return checked(a * b, a, b); }
    Extended divide(Extended a, Extended b) {
        if (b == 0) {
            if (a == 0)
                raise(ExprCode::InvalidOperation);
            else if (std::isfinite(a))
                raise(ExprCode::DivisionByZero);
            return a / b;
        }
        return checked(a / b, a, b);
    }
    // The root of a negative number is invalid; -0 is not negative.
    Extended sqrt(Extended x);
    // log2 x: 0 is a division by zero, a negative number invalid.
    Extended log2(Extended x);
    // 2^x, which may overflow.
    Extended exp2(Extended x);
    // Checks the result r that a library function gave for x.
    Extended libraryResult(Extended r, Extended x) { return checked(r, x, 0); }

    void raise(int32_t fault) {
        if (fault_ == ExprCode::Ok)
            fault_ = fault;
    }
    [[nodiscard]] int32_t fault() const { return fault_; }

private:
    // Inline, as it follows every operation of an evaluation; a finite result, by far the most
    // common, is settled by one test.
    Extended checked(Extended r, Extended a, Extended b) {
        if (!std::isfinite(r)) {
            // A NaN operand passes through quietly; a NaN made from numbers is an invalid
            // operation.
            if (std::isnan(r) && !std::isnan(a) && !std::isnan(b))
                raise(ExprCode::InvalidOperation);
            // An infinite result from finite operands left the range.
            else if (std::isinf(r) && std::isfinite(a) && std::isfinite(b))
                raise(ExprCode::Overflow);
        }
        return r;
    }

    int32_t fault_ = 0;
    bool strict_ = false;
};
