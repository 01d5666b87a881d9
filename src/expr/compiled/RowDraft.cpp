#include "expr/compiled/RowDraft.h"

#include "expr/Functions.h"

#include <algorithm>

namespace {

struct PlannedValue {
    RowSource where;
    uint8_t depends = 0;
    // The first instruction that computes it; none for an input or a constant.
    uint32_t first = noInstruction;
};

constexpr PlannedValue zero{{RowSourceKind::Number, 0}, 0, noInstruction};

bool isScalar(uint8_t depends) {
    return (depends & (row_depends::y | row_depends::draws)) == 0;
}

// Scalar registers, given out and taken back. All scalar instructions of a row run before the
// row instructions, so only a register that a scalar instruction used can be given out again.
class ScalarRegisters {
public:
    uint32_t take() {
        if (free_.empty())
            return count_++;
        const uint32_t r = free_.back();
        free_.pop_back();
        return r;
    }
    void give(RowSource where) {
        if (where.kind == RowSourceKind::Scalar)
            free_.push_back(where.index);
    }
    [[nodiscard]] std::size_t count() const { return count_; }

private:
    std::vector<uint32_t> free_;
    uint32_t count_ = 0;
};

// Walks the steps as a run would, with the values described instead of computed: a stack of
// waiting levels and the running result of the innermost one.
class Drafter {
public:
    Drafter() { draft_.numbers.push_back(0); }

    // False once a step ends every point's evaluation: nothing after it can run.
    bool step(const CompiledStep& s);
    RowDraft finish();

private:
    bool join(OperatorKind op, PlannedValue operand);
    PlannedValue variable(std::size_t entry);
    PlannedValue number(Extended value);
    PlannedValue pop();
    void begin();
    // Emits an instruction whose result depends on what a and b depend on.
    PlannedValue emit(RowInstruction in, PlannedValue a, PlannedValue b);
    bool fail(int32_t code);

    RowDraft draft_;
    std::vector<PlannedValue> waiting_;
    PlannedValue acc_ = zero;
    ScalarRegisters scalars_;
};

bool Drafter::step(const CompiledStep& s) {
    switch (s.kind) {
    case StepKind::Begin:
        begin();
        return true;
    case StepKind::FirstVariable:
        begin();
        return join(s.op, variable(s.entry));
    case StepKind::Variable:
        return join(s.op, variable(s.entry));
    case StepKind::FirstNumber:
        begin();
        return join(s.op, number(s.number));
    case StepKind::Number:
        return join(s.op, number(s.number));
    case StepKind::Random: {
        RowInstruction draw;
        draw.kind = RowOpKind::Draw;
        const PlannedValue drawn{{}, row_depends::draws, noInstruction};
        return join(s.op, emit(draw, zero, drawn));
    }
    case StepKind::Result: {
        const PlannedValue inner = acc_;
        acc_ = pop();
        return join(s.op, inner);
    }
    case StepKind::Call1: {
        RowInstruction call;
        call.kind = RowOpKind::Call1;
        call.one = s.one;
        acc_ = emit(call, acc_, zero);
        return true;
    }
    case StepKind::Call2: {
        RowInstruction call;
        call.kind = RowOpKind::Call2;
        call.two = s.two;
        // PWR(p, q) is p^q, which along a row takes the logarithm of a common base once.
        if (s.two == findFunction("PWR")->two) {
            call.kind = RowOpKind::Join;
            call.op = OperatorKind::Power;
        }
        const PlannedValue second = acc_;
        const PlannedValue first = pop();
        acc_ = emit(call, first, second);
        return true;
    }
    case StepKind::Fail:
        break;
    }
    return fail(s.code);
}

RowDraft Drafter::finish() {
    draft_.result = acc_.where;
    draft_.scalars = scalars_.count();
    std::vector<std::size_t>& entries = draft_.entries;
    std::sort(entries.begin(), entries.end());
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    return std::move(draft_);
}

void Drafter::begin() {
    waiting_.push_back(acc_);
    acc_ = zero;
}

// Joining with no operator waiting fails at every point that gets there.
bool Drafter::join(OperatorKind op, PlannedValue operand) {
    if (op == OperatorKind::None)
        return fail(ExprCode::EvaluationFailed);
    RowInstruction in;
    in.kind = RowOpKind::Join;
    in.op = op;
    acc_ = emit(in, acc_, operand);
    return true;
}

PlannedValue Drafter::variable(std::size_t entry) {
    if (entry == 0)
        return {{RowSourceKind::X, 0}, row_depends::x, noInstruction};
    if (entry == 1)
        return {{RowSourceKind::Y, 0}, row_depends::y, noInstruction};
    draft_.entries.push_back(entry);
    return {{RowSourceKind::Entry, static_cast<uint32_t>(entry)}, 0, noInstruction};
}

PlannedValue Drafter::number(Extended value) {
    draft_.numbers.push_back(value);
    const auto index = static_cast<uint32_t>(draft_.numbers.size() - 1);
    return {{RowSourceKind::Number, index}, 0, noInstruction};
}

// A well-formed step list never pops an empty stack; a broken one is not run past its Fail
// step, so an empty stack only needs to give something harmless.
PlannedValue Drafter::pop() {
    if (waiting_.empty())
        return zero;
    const PlannedValue top = waiting_.back();
    waiting_.pop_back();
    return top;
}

PlannedValue Drafter::emit(RowInstruction in, PlannedValue a, PlannedValue b) {
    const auto made = static_cast<uint32_t>(draft_.code.size());
    const auto depends = static_cast<uint8_t>(a.depends | b.depends);
    const uint32_t first = std::min({a.first, b.first, made});
    in.a = a.where;
    in.b = b.where;
    if (isScalar(depends)) {
        in.target = {RowSourceKind::Scalar, scalars_.take()};
        scalars_.give(a.where);
        scalars_.give(b.where);
    } else {
        for (const PlannedValue& operand : {a, b})
            if (operand.where.kind == RowSourceKind::Row)
                draft_.values[operand.where.index].used = made;
        in.target = {RowSourceKind::Row, static_cast<uint32_t>(draft_.values.size())};
        draft_.values.push_back({depends, first, made, noInstruction});
    }
    draft_.code.push_back(in);
    return {in.target, depends, first};
}

bool Drafter::fail(int32_t code) {
    RowInstruction in;
    in.kind = RowOpKind::Fail;
    in.code = code;
    draft_.code.push_back(in);
    acc_ = zero;
    return false;
}

} // namespace

RowDraft draftRowPlan(const std::vector<CompiledStep>& steps) {
    Drafter drafter;
    for (const CompiledStep& s : steps)
        if (!drafter.step(s))
            break;
    return drafter.finish();
}
