#include "expr/FaultWatch.h"

#include "expr/CodedValue.h"

#include <cmath>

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
