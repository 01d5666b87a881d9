#include "expr/compiled/StepBuilder.h"

#include "expr/Functions.h"
#include "expr/InterpreterReading.h"
#include "expr/NameTables.h"
#include "expr/NumberText.h"
#include "expr/TextWalk.h"

#include <algorithm>

namespace {

// What a failed evaluation returns: arithmetic faults keep their code, every other failure is
// EvaluationFailed, however deep it arose.
int32_t finalCode(int32_t code) {
    return code > 0 ? code : ExprCode::EvaluationFailed;
}

CompiledStep step(StepKind kind) {
    CompiledStep s;
    s.kind = kind;
    return s;
}

CompiledStep withKind(CompiledStep s, StepKind kind) {
    s.kind = kind;
    s.dispatch = stepDispatch(kind, s.op);
    return s;
}

// The step list of a whole text, level after level. Everything but the arithmetic is settled
// here. The list stops at the first Fail step: no run can get past it.
class Builder {
public:
    explicit Builder(const TVarTable& table) : table_(table) {}

    [[nodiscard]] const TVarTable& table() const { return table_; }
    // The steps of one level; false once a Fail step ended the list.
    bool level(std::string_view text);
    void emit(CompiledStep s);
    bool fail(int32_t code);
    BuiltSteps take() { return std::move(built_); }

private:
    const TVarTable& table_;
    BuiltSteps built_;
    std::size_t open_ = 0;
};

// One level, read as EvalExpr reads it, with a step wherever EvalExpr computes.
class LevelSteps : public InterpreterReading {
public:
    explicit LevelSteps(Builder& out) : out_(out) {}

    [[nodiscard]] const TVarTable& names() const { return out_.table(); }
    bool group(std::string_view inner) { return out_.level(inner) && join(step(StepKind::Result)); }
    bool variable(const VarMatch& found) {
        CompiledStep s = step(StepKind::Variable);
        s.entry = found.entry;
        return join(s);
    }
    bool random() { return join(step(StepKind::Random)); }
    bool constant(Extended value) { return number(value); }
    // Converted once: a digit run converts to the same value at every evaluation.
    bool digits(std::string_view run) {
        const auto value = decimalToExtended(run);
        return value ? number(*value) : fault(ExprCode::Overflow);
    }
    bool call(std::string_view function, const ArgList& args);
    bool fault(int32_t code) { return out_.fail(code); }
    bool unreadable(int32_t code, std::string_view /*at*/) { return fault(code); }

private:
    bool number(Extended value) {
        CompiledStep s = step(StepKind::Number);
        s.number = value;
        return join(s);
    }
    // A step that joins its operand to the running result with the waiting operator.
    bool join(CompiledStep s) {
        s.op = takeOperator();
        out_.emit(s);
        return true;
    }

    Builder& out_;
};

void Builder::emit(CompiledStep s) {
    std::vector<CompiledStep>& steps = built_.steps;
    // The first operand of a level is joined to the 0 that Begin just pushed: one step for both.
    const bool first = !steps.empty() && steps.back().kind == StepKind::Begin;
    if (first && s.kind == StepKind::Variable) {
        s.kind = StepKind::FirstVariable;
        steps.pop_back();
    } else if (first && s.kind == StepKind::Number) {
        s.kind = StepKind::FirstNumber;
        steps.pop_back();
    } else if (s.kind == StepKind::Begin) {
        built_.depth = std::max(built_.depth, ++open_);
    } else if (s.kind == StepKind::Result || s.kind == StepKind::Call2) {
        --open_;
    }
    s.dispatch = stepDispatch(s.kind, s.op);
    steps.push_back(s);
}

bool Builder::fail(int32_t code) {
    CompiledStep s = step(StepKind::Fail);
    s.code = finalCode(code);
    emit(s);
    return false;
}

bool Builder::level(std::string_view text) {
    emit(step(StepKind::Begin));
    LevelSteps steps(*this);
    return walkLevel(text, steps);
}

// The arguments are computed before the name and their count are judged, as in EvalExpr.
bool LevelSteps::call(std::string_view function, const ArgList& args) {
    for (int i = 0; i < args.count; ++i)
        if (!out_.level(args.args[i]))
            return false;
    const FunctionEntry* f = findFunction(function);
    CompiledStep s;
    if (f && f->one && args.count == 1) {
        s = step(StepKind::Call1);
        s.one = f->one;
    } else if (f && f->two && args.count == 2) {
        s = step(StepKind::Call2);
        s.two = f->two;
    } else {
        return fault(ExprCode::SyntaxError);
    }
    out_.emit(s);
    return join(step(StepKind::Result));
}

} // namespace

BuiltSteps buildSteps(std::string_view text, const TVarTable& table) {
    Builder builder(table);
    builder.level(text);
    BuiltSteps built = builder.take();
    // A run starts with a running result of 0 and nothing beneath it: the outermost level needs
    // no Begin of its own.
    std::vector<CompiledStep>& steps = built.steps;
    if (steps.front().kind == StepKind::Begin) {
        steps.erase(steps.begin());
        --built.depth;
    } else if (steps.front().kind == StepKind::FirstVariable) {
        steps.front() = withKind(steps.front(), StepKind::Variable);
        --built.depth;
    } else if (steps.front().kind == StepKind::FirstNumber) {
        steps.front() = withKind(steps.front(), StepKind::Number);
        --built.depth;
    }
    return built;
}
