#include "expr/compiled/Compiled.h"

#include "expr/NameTables.h"
#include "expr/Random.h"
#include "expr/compiled/StepBuilder.h"

namespace {

// A few kilobytes each: a long text full of calls keeps results for its first ones only.
constexpr std::size_t maxMemos = 16;

bool computesAlone(const CompiledStep& step) {
    return step.kind == StepKind::Call1 || step.kind == StepKind::Call2 ||
           step.op == OperatorKind::Power;
}

} // namespace

CompiledExpr::CompiledExpr(std::string_view text, const TVarTable& table)
    : revision_(table.Revision()) {
    BuiltSteps built = buildSteps(text, table);
    steps_ = std::move(built.steps);
    waiting_.resize(built.depth);
    int32_t memos = 0;
    for (CompiledStep& step : steps_) {
        if (computesAlone(step) && std::size_t(memos) < maxMemos)
            step.memo = memos++;
        if (step.kind == StepKind::Random)
            ++randomSteps_;
    }
    memos_.resize(std::size_t(memos));
}

template <typename Compute>
Extended CompiledExpr::remembered(const CompiledStep& step, FaultWatch& watch, Extended a,
                                  Extended b, Compute compute) {
    if (step.memo < 0)
        return compute();
    ResultMemo& memo = memos_[static_cast<std::size_t>(step.memo)];
    if (const ResultMemo::Entry* known = memo.Find(a, b)) {
        if (known->fault != ExprCode::Ok)
            watch.raise(known->fault);
        return known->result;
    }
    const Extended result = compute();
    // The watch is the step's own, so its fault is that of this computation.
    memo.Remember(a, b, result, watch.fault());
    return result;
}

Extended CompiledExpr::call1(const CompiledStep& step, FaultWatch& watch, Extended x) {
    return remembered(step, watch, x, 0, [&] { return step.one(watch, x); });
}

Extended CompiledExpr::call2(const CompiledStep& step, FaultWatch& watch, Extended p, Extended q) {
    return remembered(step, watch, p, q, [&] { return step.two(watch, p, q); });
}

Extended CompiledExpr::power(const CompiledStep& step, FaultWatch& watch, Extended v,
                             Extended acc) {
    return remembered(step, watch, acc, v,
                      [&] { return operate(watch, OperatorKind::Power, v, acc); });
}

template <OperatorKind op>
Extended CompiledExpr::join(const CompiledStep& step, FaultWatch& watch, Extended v, Extended acc) {
    if constexpr (op == OperatorKind::Power)
        return power(step, watch, v, acc);
    else
        return operate(watch, op, v, acc);
}

// One case per operand kind and operator, so that the arithmetic of each is inlined with its
// operator known and a step costs a single jump. A first-operand case pushes the running result
// and starts the new level from 0, then goes on as the plain case.
#define ORVEX_JOIN(kind, op, value)                                                                \
    case stepDispatch(StepKind::kind, OperatorKind::op):                                           \
        acc = join<OperatorKind::op>(step, watch, value, acc);                                     \
        break;
#define ORVEX_BEGIN_AND_JOIN(kind, op, value)                                                      \
    case stepDispatch(StepKind::First##kind, OperatorKind::op):                                    \
        *waiting++ = acc;                                                                          \
        acc = 0;                                                                                   \
        [[fallthrough]];                                                                           \
        ORVEX_JOIN(kind, op, value)
// The running result of a finished level is the operand of the level it was waiting in.
#define ORVEX_JOIN_RESULT(kind, op, value)                                                         \
    case stepDispatch(StepKind::kind, OperatorKind::op):                                           \
        acc = join<OperatorKind::op>(step, watch, acc, *--waiting);                                \
        break;
#define ORVEX_EVERY_OPERATOR(CASE, kind, value)                                                    \
    CASE(kind, Add, value)                                                                         \
    CASE(kind, Subtract, value)                                                                    \
    CASE(kind, Multiply, value)                                                                    \
    CASE(kind, Divide, value)                                                                      \
    CASE(kind, Power, value)                                                                       \
    CASE(kind, None, value)

CodedValue CompiledExpr::Run(const TVarTable& table) {
    const TArg* entries = table.Entries().data();
    // The running result of the innermost level stays in acc; the enclosing ones wait.
    Extended acc = 0;
    Extended* waiting = waiting_.data();
    for (const CompiledStep& step : steps_) {
        // A watch per step, as the interpreter has one per operator and per call; it also lets
        // the compiler see that a step whose arithmetic met no fault raised none.
        FaultWatch watch;
        switch (step.dispatch) {
            ORVEX_EVERY_OPERATOR(ORVEX_BEGIN_AND_JOIN, Variable, entries[step.entry].Value)
            ORVEX_EVERY_OPERATOR(ORVEX_BEGIN_AND_JOIN, Number, step.number)
            ORVEX_EVERY_OPERATOR(ORVEX_JOIN, Random, RandomValue())
            ORVEX_EVERY_OPERATOR(ORVEX_JOIN_RESULT, Result, acc)
        case stepDispatch(StepKind::Begin, OperatorKind::None):
            *waiting++ = acc;
            acc = 0;
            break;
        case stepDispatch(StepKind::Call1, OperatorKind::None):
            acc = call1(step, watch, acc);
            break;
        case stepDispatch(StepKind::Call2, OperatorKind::None):
            acc = call2(step, watch, *--waiting, acc);
            break;
        default: // Fail
            return {0, step.code};
        }
        if (watch.fault() != ExprCode::Ok)
            return {0, watch.fault() > 0 ? watch.fault() : ExprCode::EvaluationFailed};
    }
    return {acc, ExprCode::Ok};
}

#undef ORVEX_EVERY_OPERATOR
#undef ORVEX_JOIN_RESULT
#undef ORVEX_BEGIN_AND_JOIN
#undef ORVEX_JOIN
