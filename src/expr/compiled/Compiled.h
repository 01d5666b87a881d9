#pragma once

#include "expr/CodedValue.h"
#include "expr/NameTables.h"
#include "expr/compiled/CompiledStep.h"
#include "expr/compiled/ResultMemo.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// A text turned once into a list of steps, so that an evaluation no longer reads it: names are
// bound to their table entries, numbers converted and functions looked up in advance. Running it
// gives bit for bit the value and the code that EvalExpr gives for the same text at that moment:
// the same operations in the same order, the same faults, the same stop at the first one and one
// random draw for every "#" reached. That holds for any text, not only prepared ones.
//
// The values of x, y and the literals are read from the table at every run, but the names are
// bound when the form is built: it holds only while the table's names stay as they were then
// (BuiltFor). Function calls and powers remember their latest results by their arguments, so
// that over a grid a function of x alone, or of y alone, is worked out once per value. Not
// reentrant: a run uses the form's own room for waiting values and remembered results.
class CompiledExpr {
public:
    // A form built for no table: BuiltFor is always false, and it must not be run.
    CompiledExpr() = default;
    CompiledExpr(std::string_view text, const TVarTable& table);

    [[nodiscard]] bool BuiltFor(const TVarTable& table) const {
        return revision_ == table.Revision();
    }
    // The value and code of the text for the table's current values; only while BuiltFor(table).
    [[nodiscard]] CodedValue Run(const TVarTable& table);

    [[nodiscard]] const std::vector<CompiledStep>& Steps() const { return steps_; }
    // How many "#" a run can reach: each draws a random number.
    [[nodiscard]] std::size_t RandomSteps() const { return randomSteps_; }

private:
    // compute(), or what it gave before for the same a and b, fault included.
    template <typename Compute>
    Extended remembered(const CompiledStep& step, FaultWatch& watch, Extended a, Extended b,
                        Compute compute);
    // Kept out of Run, whose running result then stays in a register through the arithmetic.
    [[gnu::noinline]] Extended call1(const CompiledStep& step, FaultWatch& watch, Extended x);
    [[gnu::noinline]] Extended call2(const CompiledStep& step, FaultWatch& watch, Extended p,
                                     Extended q);
    [[gnu::noinline]] Extended power(const CompiledStep& step, FaultWatch& watch, Extended v,
                                     Extended acc);
    // acc <op> v, for the operator of a step.
    template <OperatorKind op>
    Extended join(const CompiledStep& step, FaultWatch& watch, Extended v, Extended acc);

    std::vector<CompiledStep> steps_;
    // The running results of the enclosing levels while an inner one is computed.
    std::vector<Extended> waiting_;
    std::vector<ResultMemo> memos_;
    std::size_t randomSteps_ = 0;
    uint64_t revision_ = 0;
};
