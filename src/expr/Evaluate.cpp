#include "expr/Evaluate.h"

#include "expr/FaultWatch.h"
#include "expr/Functions.h"
#include "expr/InterpreterReading.h"
#include "expr/NameTables.h"
#include "expr/NumberText.h"
#include "expr/Operations.h"
#include "expr/Random.h"
#include "expr/TextWalk.h"

namespace {

CodedValue outcome(const FaultWatch& watch, Extended value) {
    if (watch.fault() != ExprCode::Ok)
        return {0, watch.fault()};
    return {value, ExprCode::Ok};
}

// The value a named constant has under the rules; the walk hands over the standard one.
Extended underRules(Extended constant, MathRules rules) {
    if (rules == MathRules::Strict)
        for (const TConstEntry& entry : ConstTable())
            if (entry.Value == constant)
                return entry.StrictValue;
    return constant;
}

// One level of the interpreter: the running result, joined to every operand as soon as it is
// known, with no priorities (the parentheses of the preparation spell those out).
class LevelEvaluation : public InterpreterReading {
public:
    explicit LevelEvaluation(MathRules rules) : rules_(rules) {}

    [[nodiscard]] CodedValue result() const {
        if (code_ != ExprCode::Ok)
            return {0, code_};
        return {acc_, ExprCode::Ok};
    }

    static const TVarTable& names() { return VarTable(); }
    bool group(std::string_view inner) { return join(EvalExpr(inner, rules_)); }
    bool variable(const VarMatch& found) { return join(found.value); }
    bool random() { return join(RandomValue()); }
    bool constant(Extended value) { return join(underRules(value, rules_)); }
    bool digits(std::string_view run) {
        const auto value = decimalToExtended(run);
        return value ? join(*value) : fault(ExprCode::Overflow);
    }
    bool call(std::string_view function, const ArgList& args);
    // Arithmetic faults keep their code; every other failure (a token routine, a look-up, a
    // nested evaluation) becomes EvaluationFailed.
    bool fault(int32_t code) {
        code_ = code > 0 ? code : ExprCode::EvaluationFailed;
        return false;
    }
    bool unreadable(int32_t code, std::string_view /*at*/) { return fault(code); }

private:
    bool join(Extended operand) {
        const CodedValue joined = ApplyOperator(takeOperator(), operand, acc_, rules_);
        if (joined.code != ExprCode::Ok)
            return fault(joined.code);
        acc_ = joined.value;
        return true;
    }
    bool join(const CodedValue& operand) {
        return operand.code == ExprCode::Ok ? join(operand.value) : fault(operand.code);
    }

    MathRules rules_;
    Extended acc_ = 0;
    int32_t code_ = ExprCode::Ok;
};

// The arguments are computed first, from left to right: a fault in one of them ends the
// evaluation before the name and their count are judged.
bool LevelEvaluation::call(std::string_view function, const ArgList& args) {
    std::vector<Extended> values;
    for (int i = 0; i < args.count; ++i) {
        const CodedValue arg = EvalExpr(args.args[i], rules_);
        if (arg.code != ExprCode::Ok)
            return fault(arg.code);
        values.push_back(arg.value);
    }
    return join(ApplyFunction(function, values, rules_));
}

} // namespace

CodedValue EvalExpr(std::string_view text, MathRules rules) {
    LevelEvaluation level(rules);
    walkLevel(text, level);
    return level.result();
}

CodedValue ApplyOperator(OperatorKind op, Extended v, Extended acc, MathRules rules) {
    FaultWatch watch(rules);
    const Extended result = operate(watch, op, v, acc);
    return outcome(watch, result);
}

CodedValue ApplyFunction(std::string_view name, const std::vector<Extended>& args,
                         MathRules rules) {
    const FunctionEntry* f = findFunction(name);
    if (f == nullptr)
        return {0, ExprCode::SyntaxError};
    FaultWatch watch(rules);
    if (f->one && args.size() == 1)
        return outcome(watch, f->one(watch, args[0]));
    if (f->two && args.size() == 2)
        return outcome(watch, f->two(watch, args[0], args[1]));
    return {0, ExprCode::SyntaxError};
}
