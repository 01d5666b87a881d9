#include "expr/Check.h"

#include "expr/CodedValue.h"
#include "expr/Evaluate.h"
#include "expr/NameTables.h"
#include "expr/TextWalk.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int maxSubExpressions = 20;

// One level of the check: anything outside the accepted shape is refused, and the first fault
// met ends the whole check with its code. Nothing is computed.
class LevelCheck {
public:
    explicit LevelCheck(int& subExpressions) : subExpressions_(subExpressions) {}

    [[nodiscard]] int32_t code() const { return code_; }

    static const TVarTable& names() { return VarTable(); }
    static bool op(OperatorKind) { return true; }
    bool missingOperator() { return fault(ExprCode::SyntaxError); }
    bool missingOperand() { return fault(ExprCode::SyntaxError); }
    // ")" closing no group, ",", ".", "_", any other symbol.
    bool stray() { return fault(ExprCode::SyntaxError); }
    bool group(std::string_view inner) { return check(inner); }
    static bool variable(const VarMatch&) { return true; }
    static bool random() { return true; }
    static bool constant(Extended) { return true; }
    static bool digits(std::string_view) { return true; }
    bool call(std::string_view function, const ArgList& args);
    bool fault(int32_t code) {
        code_ = code;
        return false;
    }
    // A text that ends with an operator, or a sign alone, lacks its last operand.
    bool end(bool afterOperand) { return afterOperand || fault(ExprCode::SyntaxError); }

private:
    bool check(std::string_view text) {
        const int32_t code = CheckExpr(text, subExpressions_);
        return code == ExprCode::Ok || fault(code);
    }

    int& subExpressions_;
    int32_t code_ = ExprCode::Ok;
};

// The name and the number of arguments must select a function, tried with every argument 0
// (faults of that trial do not matter); then each argument is checked.
bool LevelCheck::call(std::string_view function, const ArgList& args) {
    const std::vector<Extended> zeros(static_cast<std::size_t>(args.count), 0);
    if (ApplyFunction(function, zeros).code == ExprCode::SyntaxError)
        return fault(ExprCode::SyntaxError);
    for (int i = 0; i < args.count; ++i)
        if (!check(args.args[i]))
            return false;
    return true;
}

} // namespace

int32_t CheckExpr(std::string_view text, int& subExpressions) {
    if (text.empty())
        return ExprCode::Empty;
    // The counter comes before every other test, so an over-complex text says so even when it
    // is also wrong further on.
    if (++subExpressions > maxSubExpressions)
        return ExprCode::TooComplex;
    if (std::count(text.begin(), text.end(), '(') != std::count(text.begin(), text.end(), ')'))
        return ExprCode::SyntaxError;
    LevelCheck level(subExpressions);
    WalkLevel(text, level);
    return level.code();
}
