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

} // namespace fused_kernel

// Points j .. j + P - 1: top (and below, for a region that leaves two values) receive them.
template <std::size_t P, bool UsesY>
void RunFused(const FusedMicro* steps, std::size_t count, const Extended* ys, std::size_t j,
              Extended* top, Extended* below) {
    Extended r[P] = {};
    Extended u[P] = {};
    Extended y[P] = {};
    if constexpr (UsesY)
        for (std::size_t i = 0; i < P; ++i)
            y[i] = ys[j + i];
#define ORVEX_EACH(statement)                                                                      \
    for (std::size_t i = 0; i < P; ++i) {                                                          \
        statement;                                                                                 \
    }                                                                                              \
    break;
#define ORVEX_WITH_ONE(statement)                                                                  \
    {                                                                                              \
        const Extended s = *m.operand;                                                             \
        ORVEX_EACH(statement)                                                                      \
    }
    for (std::size_t k = 0; k < count; ++k) {
        const FusedMicro& m = steps[k];
        switch (m.code) {
        case FusedCode::PushOne:
            ORVEX_WITH_ONE(u[i] = r[i]; r[i] = s)
        case FusedCode::PushAlong:
            ORVEX_EACH(u[i] = r[i]; r[i] = m.operand[j + i])
        case FusedCode::PushY:
            ORVEX_EACH(u[i] = r[i]; r[i] = y[i])
        case FusedCode::AddOne:
            ORVEX_WITH_ONE(r[i] = r[i] + s)
        case FusedCode::SubOne:
            ORVEX_WITH_ONE(r[i] = r[i] + (-s))
        case FusedCode::MulOne:
            ORVEX_WITH_ONE(r[i] = r[i] * s)
        case FusedCode::DivOne:
            ORVEX_WITH_ONE(r[i] = r[i] / s)
        case FusedCode::AddAlong:
            ORVEX_EACH(r[i] = r[i] + m.operand[j + i])
        case FusedCode::SubAlong:
            ORVEX_EACH(r[i] = r[i] + (-m.operand[j + i]))
        case FusedCode::MulAlong:
            ORVEX_EACH(r[i] = r[i] * m.operand[j + i])
        case FusedCode::DivAlong:
            ORVEX_EACH(r[i] = r[i] / m.operand[j + i])
        case FusedCode::AddY:
            ORVEX_EACH(r[i] = r[i] + y[i])
        case FusedCode::SubY:
            ORVEX_EACH(r[i] = r[i] + (-y[i]))
        case FusedCode::MulY:
            ORVEX_EACH(r[i] = r[i] * y[i])
        case FusedCode::DivY:
            ORVEX_EACH(r[i] = r[i] / y[i])
        case FusedCode::OneAdd:
            ORVEX_WITH_ONE(r[i] = s + r[i])
        case FusedCode::OneSub:
            ORVEX_WITH_ONE(r[i] = s + (-r[i]))
        case FusedCode::OneMul:
            ORVEX_WITH_ONE(r[i] = s * r[i])
        case FusedCode::AlongAdd:
            ORVEX_EACH(r[i] = m.operand[j + i] + r[i])
        case FusedCode::AlongSub:
            ORVEX_EACH(r[i] = m.operand[j + i] + (-r[i]))
        case FusedCode::AlongMul:
            ORVEX_EACH(r[i] = m.operand[j + i] * r[i])
        case FusedCode::YAdd:
            ORVEX_EACH(r[i] = y[i] + r[i])
        case FusedCode::YSub:
            ORVEX_EACH(r[i] = y[i] + (-r[i]))
        case FusedCode::YMul:
            ORVEX_EACH(r[i] = y[i] * r[i])
        case FusedCode::MergeAdd:
            ORVEX_EACH(r[i] = u[i] + r[i])
        case FusedCode::MergeSub:
            ORVEX_EACH(r[i] = u[i] + (-r[i]))
        case FusedCode::MergeMul:
            ORVEX_EACH(r[i] = u[i] * r[i])
        }
    }
#undef ORVEX_WITH_ONE
#undef ORVEX_EACH
    for (std::size_t i = 0; i < P; ++i)
        top[j + i] = r[i];
    if (below != nullptr)
        for (std::size_t i = 0; i < P; ++i)
            below[j + i] = u[i];
}
