#include "expr/StepBuilder.h"

#include "expr/NameTables.h"
#include "expr/NumberText.h"

#include <algorithm>

namespace {

bool beginsWithSign(std::string_view text) {
    return !text.empty() && (text.front() == '+' || text.front() == '-');
}

// What a failed evaluation returns: arithmetic faults keep their code, every other failure is
// EvaluationFailed, however deep it arose.
int32_t finalCode(int32_t code) {
    return code > 0 ? code : ExprCode::EvaluationFailed;
}

CompiledStep step(StepKind kind, OperatorKind op = OperatorKind::None) {
    CompiledStep s;
    s.kind = kind;
    s.op = op;
    return s;
}

CompiledStep withKind(CompiledStep s, StepKind kind) {
    s.kind = kind;
    s.dispatch = StepDispatch(kind, s.op);
    return s;
}

// Walks a text exactly as EvalExpr reads it, emitting a step wherever EvalExpr computes.
// Everything but the arithmetic is settled here. The walk stops at the first Fail step: no run
// can get past it.
class Builder {
public:
    explicit Builder(const TVarTable& table) : table_(table) {}

    // The steps of one level; false once a Fail step ended the list.
    bool level(std::string_view text);
    BuiltSteps take() { return std::move(built_); }

private:
    bool operand(std::string_view& text, OperatorKind pending);
    bool name(std::string_view& text, OperatorKind pending);
    bool call(std::string_view& text, OperatorKind pending);
    bool number(std::string_view& text, OperatorKind pending);
    bool fail(int32_t code);
    void emit(CompiledStep s);

    const TVarTable& table_;
    BuiltSteps built_;
    std::size_t open_ = 0;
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
    s.dispatch = StepDispatch(s.kind, s.op);
    steps.push_back(s);
}

bool Builder::fail(int32_t code) {
    CompiledStep s = step(StepKind::Fail);
    s.code = finalCode(code);
    emit(s);
    return false;
}

// The same alternation of operator and operand steps as EvalExpr, including its reading of texts
// outside the prepared form.
bool Builder::level(std::string_view text) {
    emit(step(StepKind::Begin));
    OperatorKind pending = OperatorKind::None;
    bool expectOperator = true;
    if (!beginsWithSign(text)) {
        pending = OperatorKind::Add;
        expectOperator = false;
    }
    while (!text.empty()) {
        const CharKind kind = CharClass(text.front());
        if (kind == CharKind::Other)
            break;
        if (expectOperator) {
            if (kind == CharKind::Operator) {
                pending = OperatorCode(text.front());
                text.remove_prefix(1);
            }
        } else if (kind != CharKind::Operator) {
            if (!operand(text, pending))
                return false;
            pending = OperatorKind::None;
        }
        expectOperator = !expectOperator;
    }
    return true;
}

bool Builder::operand(std::string_view& text, OperatorKind pending) {
    switch (CharClass(text.front())) {
    case CharKind::OpenParenthesis:
        if (!level(ExtractGroup(text)))
            return false;
        emit(step(StepKind::Result, pending));
        return true;
    case CharKind::Name:
        return name(text, pending);
    case CharKind::Function:
        return call(text, pending);
    case CharKind::Digit:
        return number(text, pending);
    default:
        return fail(ExprCode::SyntaxError);
    }
}

// A table entry, "#" or a named constant, tried in the order of EvalExpr.
bool Builder::name(std::string_view& text, OperatorKind pending) {
    if (const auto entry = table_.LongestNameAt(text)) {
        text.remove_prefix(table_.Entries()[*entry].Name.size());
        CompiledStep s = step(StepKind::Variable, pending);
        s.entry = *entry;
        emit(s);
        return true;
    }
    if (text.front() == '#') {
        text.remove_prefix(1);
        emit(step(StepKind::Random, pending));
        return true;
    }
    const CodedValue constant = LookupConst(text);
    if (constant.code != ExprCode::Ok)
        return fail(constant.code);
    CompiledStep s = step(StepKind::Number, pending);
    s.number = constant.value;
    emit(s);
    return true;
}

// The arguments are computed before the name and their count are judged, as in EvalExpr.
bool Builder::call(std::string_view& text, OperatorKind pending) {
    const std::size_t open = text.find('(');
    const std::string_view name = open == std::string_view::npos ? "" : text.substr(0, open);
    text.remove_prefix(name.size());
    const ArgList list = SplitArgs(text);
    if (list.code != ExprCode::Ok)
        return fail(list.code);
    for (int i = 0; i < list.count; ++i)
        if (!level(list.args[i]))
            return false;
    const FunctionEntry* f = FindFunction(name);
    CompiledStep s;
    if (f && f->one && list.count == 1) {
        s = step(StepKind::Call1);
        s.one = f->one;
    } else if (f && f->two && list.count == 2) {
        s = step(StepKind::Call2);
        s.two = f->two;
    } else {
        return fail(ExprCode::SyntaxError);
    }
    emit(s);
    emit(step(StepKind::Result, pending));
    return true;
}

// Converted once: a digit run converts to the same value at every evaluation.
bool Builder::number(std::string_view& text, OperatorKind pending) {
    const auto value = DecimalToExtended(ScanNumber(text));
    if (!value)
        return fail(ExprCode::Overflow);
    CompiledStep s = step(StepKind::Number, pending);
    s.number = *value;
    emit(s);
    return true;
}

} // namespace

BuiltSteps BuildSteps(std::string_view text, const TVarTable& table) {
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
