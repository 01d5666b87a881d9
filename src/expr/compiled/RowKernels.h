#pragma once

#include "expr/FaultWatch.h"
#include "expr/Functions.h"
#include "expr/NumericLib.h"
#include "expr/Operations.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

// The loops that apply one operation to every point of a row. Each computes what the per-point
// arithmetic computes, bit for bit, and reports the fault of every point that has one to a sink,
// called as sink(point, fault). Faulty points are computed like the others; their values are
// never read.

// An operand with a value per point.
struct Along {
    const Extended* values;
    Extended operator[](std::size_t j) const { return values[j]; }
};

// An operand with one value for the whole row.
struct Everywhere {
    Extended value;
    Extended operator[](std::size_t) const { return value; }
};

namespace row_kernels {

// acc <op> v as the fault watch computes it, without the watch.
template <OperatorKind op> Extended plain(Extended acc, Extended v) {
    if constexpr (op == OperatorKind::Add)
        return acc + v;
    else if constexpr (op == OperatorKind::Subtract)
        return acc + (-v);
    else if constexpr (op == OperatorKind::Multiply)
        return acc * v;
    else
        return acc / v;
}

// Infinite or not a number: the exponent bits are all set. Read as an integer, so the test
// costs no work of the floating-point unit.
inline bool leftTheRange(const Extended& v) {
    uint16_t signAndExponent = 0;
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&v) + 8, sizeof signAndExponent);
    return (signAndExponent & 0x7fff) == 0x7fff;
}

} // namespace row_kernels

// acc <op> v for +, -, * and /. The four can only fault where the result is infinite or not a
// number, so the loop computes plainly and only such points are worked out again through the
// fault watch, which tells whether they faulted. out must not overlap the operands.
template <OperatorKind op, typename Acc, typename Operand, typename Sink>
void joinAlong(Acc acc, Operand v, Extended* out, std::size_t n, Sink& sink) {
    for (std::size_t j = 0; j < n; ++j)
        out[j] = row_kernels::plain<op>(acc[j], v[j]);
    for (std::size_t j = 0; j < n; ++j) {
        if (row_kernels::leftTheRange(out[j])) {
            FaultWatch watch;
            out[j] = operate(watch, op, v[j], acc[j]);
            if (watch.fault() != ExprCode::Ok)
                sink(j, watch.fault());
        }
    }
}

// base ^ exponent at every point.
template <typename Base, typename Exponent, typename Sink>
void powerAlong(Base base, Exponent exponent, Extended* out, std::size_t n, Sink& sink) {
    for (std::size_t j = 0; j < n; ++j) {
        FaultWatch watch;
        out[j] = Power(watch, base[j], exponent[j]);
        if (watch.fault() != ExprCode::Ok)
            sink(j, watch.fault());
    }
}

// One base for the whole row: a positive one has its logarithm taken once.
template <typename Exponent, typename Sink>
void powerAlong(Everywhere base, Exponent exponent, Extended* out, std::size_t n, Sink& sink) {
    FaultWatch ofLn;
    const bool positive = base.value > 0;
    const Extended lnBase = positive ? Ln(ofLn, base.value) : 0;
    const bool fromLn = positive && ofLn.fault() == ExprCode::Ok;
    for (std::size_t j = 0; j < n; ++j) {
        FaultWatch watch;
        if (!fromLn)
            out[j] = Power(watch, base.value, exponent[j]);
        else if (exponent[j] == 0)
            out[j] = 1;
        else
            out[j] = powerOfPositive(watch, lnBase, exponent[j]);
        if (watch.fault() != ExprCode::Ok)
            sink(j, watch.fault());
    }
}

template <typename Argument, typename Sink>
void callAlong(OneArgument f, Argument x, Extended* out, std::size_t n, Sink& sink) {
    for (std::size_t j = 0; j < n; ++j) {
        FaultWatch watch;
        out[j] = f(watch, x[j]);
        if (watch.fault() != ExprCode::Ok)
            sink(j, watch.fault());
    }
}

template <typename First, typename Second, typename Sink>
void callAlong(TwoArguments f, First p, Second q, Extended* out, std::size_t n, Sink& sink) {
    // LOG to one base for the whole row takes log2 of the base once.
    if constexpr (std::is_same_v<First, Everywhere>) {
        if (f == Log) {
            const LogBase base = baseOfLog(p.value);
            for (std::size_t j = 0; j < n; ++j) {
                FaultWatch watch;
                out[j] = logTo(watch, base, q[j]);
                if (watch.fault() != ExprCode::Ok)
                    sink(j, watch.fault());
            }
            return;
        }
    }
    for (std::size_t j = 0; j < n; ++j) {
        FaultWatch watch;
        out[j] = f(watch, p[j], q[j]);
        if (watch.fault() != ExprCode::Ok)
            sink(j, watch.fault());
    }
}
