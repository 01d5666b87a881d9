#pragma once

#include "expr/Extended.h"
#include "expr/compiled/RowPlan.h"

#include <cstddef>

// The loop of a fused region: a few points at a time are carried through all its steps in
// registers, and only what is left on their stacks is stored. An 80-bit load or store costs
// several times an addition, so this is where the time of plain arithmetic along a row goes.
// Each operation is the one the fault watch applies (a - b as a + (-b)); faults are not looked
// for here: the region checks what it stored afterwards.

// A step with its operand found for the row being run.
struct FusedMicro {
    FusedCode code;
    const Extended* operand; // one value, or the row of values
};

namespace fused_kernel {

// Points taken through the steps together: two keep both stacks and both y values in the
// eight registers of the floating-point unit, with one to spare for an operand.
constexpr std::size_t pointsAtOnce = 2;

// The operations as the fault watch applies them.
struct Add {
    static Extended of(Extended a, Extended b) { return a + b; }
};
struct Sub {
    static Extended of(Extended a, Extended b) { return a + (-b); }
};
struct Mul {
    static Extended of(Extended a, Extended b) { return a * b; }
};
struct Div {
    static Extended of(Extended a, Extended b) { return a / b; }
};

// Where a step's operand is read: one value for every point, the row at the first point, the
// point's y, or the value under the top of the point's stack.
struct OneValue {
    Extended value;
};
struct AlongRow {
    const Extended* at;
};
struct FromY {};
struct FromUnder {};

// The stacks of P points: r the top of each, u the value under it, and the points' y values.
template <std::size_t P> struct Stacks {
    Extended r[P] = {};
    Extended u[P] = {};
    Extended y[P] = {};

    Extended operand(OneValue o, std::size_t) const { return o.value; }
    Extended operand(AlongRow o, std::size_t i) const { return o.at[i]; }
    Extended operand(FromY, std::size_t i) const { return y[i]; }
    Extended operand(FromUnder, std::size_t i) const { return u[i]; }

    // u := r; r := operand
    template <typename Operand> void push(Operand o) {
        for (std::size_t i = 0; i < P; ++i) {
            u[i] = r[i];
            r[i] = operand(o, i);
        }
    }
    // r := r <op> operand
    template <typename Op, typename Operand> void link(Op, Operand o) {
        for (std::size_t i = 0; i < P; ++i)
            r[i] = Op::of(r[i], operand(o, i));
    }
    // r := operand <op> r
    template <typename Op, typename Operand> void reversed(Op, Operand o) {
        for (std::size_t i = 0; i < P; ++i)
            r[i] = Op::of(operand(o, i), r[i]);
    }
};

// One step for the points from j on. The operand is found only by the steps that have one, and
// one value is read once for all the points.
template <std::size_t P>
[[gnu::always_inline]] inline void runStep(Stacks<P>& s, const FusedMicro& m, std::size_t j) {
    const auto one = [&m] { return OneValue{*m.operand}; };
    const auto along = [&m, j] { return AlongRow{m.operand + j}; };
    switch (m.code) {
    case FusedCode::PushOne:
        return s.push(one());
    case FusedCode::PushAlong:
        return s.push(along());
    case FusedCode::PushY:
        return s.push(FromY{});
    case FusedCode::AddOne:
        return s.link(Add{}, one());
    case FusedCode::SubOne:
        return s.link(Sub{}, one());
    case FusedCode::MulOne:
        return s.link(Mul{}, one());
    case FusedCode::DivOne:
        return s.link(Div{}, one());
    case FusedCode::AddAlong:
        return s.link(Add{}, along());
    case FusedCode::SubAlong:
        return s.link(Sub{}, along());
    case FusedCode::MulAlong:
        return s.link(Mul{}, along());
    case FusedCode::DivAlong:
        return s.link(Div{}, along());
    case FusedCode::AddY:
        return s.link(Add{}, FromY{});
    case FusedCode::SubY:
        return s.link(Sub{}, FromY{});
    case FusedCode::MulY:
        return s.link(Mul{}, FromY{});
    case FusedCode::DivY:
        return s.link(Div{}, FromY{});
    case FusedCode::OneAdd:
        return s.reversed(Add{}, one());
    case FusedCode::OneSub:
        return s.reversed(Sub{}, one());
    case FusedCode::OneMul:
        return s.reversed(Mul{}, one());
    case FusedCode::AlongAdd:
        return s.reversed(Add{}, along());
    case FusedCode::AlongSub:
        return s.reversed(Sub{}, along());
    case FusedCode::AlongMul:
        return s.reversed(Mul{}, along());
    case FusedCode::YAdd:
        return s.reversed(Add{}, FromY{});
    case FusedCode::YSub:
        return s.reversed(Sub{}, FromY{});
    case FusedCode::YMul:
        return s.reversed(Mul{}, FromY{});
    case FusedCode::MergeAdd:
        return s.reversed(Add{}, FromUnder{});
    case FusedCode::MergeSub:
        return s.reversed(Sub{}, FromUnder{});
    case FusedCode::MergeMul:
        return s.reversed(Mul{}, FromUnder{});
    }
}

} // namespace fused_kernel

// Points j .. j + P - 1: top (and below, for a region that leaves two values) receive them.
template <std::size_t P, bool UsesY>
void runFused(const FusedMicro* steps, std::size_t count, const Extended* ys, std::size_t j,
              Extended* top, Extended* below) {
    fused_kernel::Stacks<P> s;
    if constexpr (UsesY)
        for (std::size_t i = 0; i < P; ++i)
            s.y[i] = ys[j + i];
    for (std::size_t k = 0; k < count; ++k)
        fused_kernel::runStep(s, steps[k], j);
    for (std::size_t i = 0; i < P; ++i)
        top[j + i] = s.r[i];
    if (below != nullptr)
        for (std::size_t i = 0; i < P; ++i)
            below[j + i] = s.u[i];
}
