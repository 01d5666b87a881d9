#include "expr/Evaluate.h"

#include "expr/FaultWatch.h"
#include "expr/NumberText.h"
#include "expr/Operations.h"
#include "expr/Random.h"

namespace {

CodedValue outcome(const FaultWatch& watch, Extended value) {
    if (watch.fault() != ExprCode::Ok)
        return {0, watch.fault()};
    return {value, ExprCode::Ok};
}

// An evaluation that stops early: arithmetic faults keep their code, every other failure
// (a token routine, a look-up, a nested evaluation) becomes EvaluationFailed.
CodedValue stopWith(int32_t code) {
    return {0, code > 0 ? code : ExprCode::EvaluationFailed};
}

CodedValue evalFunctionCall(std::string_view& text) {
    const std::size_t open = text.find('(');
    const std::string_view name = open == std::string_view::npos ? "" : text.substr(0, open);
    text.remove_prefix(name.size());
    const ArgList list = SplitArgs(text);
    if (list.code != ExprCode::Ok)
        return {0, list.code};
    std::vector<Extended> values;
    for (int i = 0; i < list.count; ++i) {
        const CodedValue arg = EvalExpr(list.args[i]);
        if (arg.code != ExprCode::Ok)
            return arg;
        values.push_back(arg.value);
    }
    return ApplyFunction(name, values);
}

CodedValue evalName(std::string_view& text) {
    const CodedValue variable = LookupVar(text);
    if (variable.code == ExprCode::Ok)
        return variable;
    if (text.front() == '#') {
        text.remove_prefix(1);
        return {RandomValue(), ExprCode::Ok};
    }
    return LookupConst(text);
}

CodedValue evalNumber(std::string_view& text) {
    const auto value = DecimalToExtended(ScanNumber(text));
    if (!value)
        return {0, ExprCode::Overflow};
    return {*value, ExprCode::Ok};
}

// Reads one operand from the front of the text; the text begins with a character that can
// begin one (not an operator, not Other).
CodedValue evalOperand(std::string_view& text) {
    switch (CharClass(text.front())) {
    case CharKind::OpenParenthesis: {
        const std::string_view group = ExtractGroup(text);
        return EvalExpr(group);
    }
    case CharKind::Name:
        return evalName(text);
    case CharKind::Function:
        return evalFunctionCall(text);
    case CharKind::Digit:
        return evalNumber(text);
    default:
        return {0, ExprCode::SyntaxError};
    }
}

bool beginsWithSign(std::string_view text) {
    return !text.empty() && (text.front() == '+' || text.front() == '-');
}

} // namespace

CodedValue EvalExpr(std::string_view text) {
    Extended acc = 0;
    OperatorKind pending = OperatorKind::None;
    bool expectOperator = true;
    // A text without its sign reads as if "+" stood in front.
    if (!beginsWithSign(text)) {
        pending = OperatorKind::Add;
        expectOperator = false;
    }
    // Operator and operand steps alternate. A step that meets a character of the other kind
    // reads nothing, so the next step sees it with the other expectation: of two operators the
    // later one counts, and an operand after an operand meets no pending operator and fails.
    while (!text.empty()) {
        const CharKind kind = CharClass(text.front());
        if (kind == CharKind::Other)
            break; // nothing can begin here: the text ends as far as the evaluation goes
        if (expectOperator) {
            if (kind == CharKind::Operator) {
                pending = OperatorCode(text.front());
                text.remove_prefix(1);
            }
        } else if (kind != CharKind::Operator) {
            const CodedValue operand = evalOperand(text);
            if (operand.code != ExprCode::Ok)
                return stopWith(operand.code);
            const CodedValue result = ApplyOperator(pending, operand.value, acc);
            if (result.code != ExprCode::Ok)
                return stopWith(result.code);
            acc = result.value;
            pending = OperatorKind::None;
        }
        expectOperator = !expectOperator;
    }
    return {acc, ExprCode::Ok};
}

CodedValue ApplyOperator(OperatorKind op, Extended v, Extended acc) {
    FaultWatch watch;
    const Extended result = Operate(watch, op, v, acc);
    return outcome(watch, result);
}

CodedValue ApplyFunction(std::string_view name, const std::vector<Extended>& args) {
    const FunctionEntry* f = FindFunction(name);
    if (f == nullptr)
        return {0, ExprCode::SyntaxError};
    FaultWatch watch;
    if (f->one && args.size() == 1)
        return outcome(watch, f->one(watch, args[0]));
    if (f->two && args.size() == 2)
        return outcome(watch, f->two(watch, args[0], args[1]));
    return {0, ExprCode::SyntaxError};
}
