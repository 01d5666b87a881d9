#include "expr/FaultWatch.h"

#include "expr/CodedValue.h"

#include <cmath>

void FaultWatch::raise(int32_t fault) {
    if (fault_ == ExprCode::Ok)
        fault_ = fault;
}

Extended FaultWatch::checked(Extended r, Extended a, Extended b) {
    // A NaN operand passes through quietly; a NaN made from numbers is an invalid operation.
    if (std::isnan(r) && !std::isnan(a) && !std::isnan(b))
        raise(ExprCode::InvalidOperation);
    // An infinite result from finite operands left the range.
    else if (std::isinf(r) && std::isfinite(a) && std::isfinite(b))
        raise(ExprCode::Overflow);
    return r;
}

Extended FaultWatch::divide(Extended a, Extended b) {
    if (b == 0) {
        if (a == 0)
            raise(ExprCode::InvalidOperation);
        else if (std::isfinite(a))
            raise(ExprCode::DivisionByZero);
        return a / b;
    }
    return checked(a / b, a, b);
}

Extended FaultWatch::sqrt(Extended x) {
    if (x < 0) {
        raise(ExprCode::InvalidOperation);
        return std::nanl("");
    }
    return sqrtl(x);
}

Extended FaultWatch::log2(Extended x) {
    if (x == 0) {
        raise(ExprCode::DivisionByZero);
        return -HUGE_VALL;
    }
    if (x < 0) {
        raise(ExprCode::InvalidOperation);
        return std::nanl("");
    }
    return log2l(x);
}

Extended FaultWatch::exp2(Extended x) {
    return libraryResult(exp2l(x), x);
}
