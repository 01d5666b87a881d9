#include "expr/Check.h"

#include "expr/CodedValue.h"
#include "expr/Evaluate.h"
#include "expr/NameTables.h"
#include "expr/TextWalk.h"

#include <algorithm>
#include <vector>

namespace {

// What the levels of one check share.
struct CheckRun {
    int& subExpressions;
    const TVarTable& names;
    // The character at fault, once a level has found one that has a place.
    const char* faultAt = nullptr;
};

int32_t checkLevel(std::string_view text, CheckRun& run);

// One level of the check: anything outside the accepted shape is refused, and the first fault
// met ends the whole check with its code. Nothing is computed.
class LevelCheck {
public:
    LevelCheck(std::string_view level, CheckRun& run) : level_(level), run_(run) {}

    [[nodiscard]] int32_t code() const { return code_; }

    [[nodiscard]] const TVarTable& names() const { return run_.names; }
    static bool op(OperatorKind) { return true; }
    bool missingOperator(std::string_view at) { return fault(ExprCode::SyntaxError, at.data()); }
    bool missingOperand(std::string_view at) { return fault(ExprCode::SyntaxError, at.data()); }
    // ")" closing no group, ",", ".", "_", any other symbol.
    bool stray(std::string_view at) { return fault(ExprCode::SyntaxError, at.data()); }
    bool group(std::string_view inner) {
        // An empty pair has no text of its own to point into; its "(" stands just before.
        if (inner.empty())
            return fault(ExprCode::Empty, inner.data() - 1);
        return check(inner);
    }
    static bool variable(const VarMatch&) { return true; }
    static bool random() { return true; }
    static bool constant(Extended) { return true; }
    static bool digits(std::string_view) { return true; }
    bool call(std::string_view function, const ArgList& args);
    bool unreadable(int32_t code, std::string_view at) { return fault(code, at.data()); }
    // A text that ends with an operator, or a sign alone, lacks its last operand; the operator
    // left without one is the last character of the level.
    bool end(bool afterOperand) {
        return afterOperand || fault(ExprCode::SyntaxError, &level_.back());
    }

private:
    bool check(std::string_view text) {
        const int32_t code = checkLevel(text, run_);
        return code == ExprCode::Ok || fault(code, nullptr);
    }
    // A fault found here has a place; one handed up from an inner level has its place already.
    bool fault(int32_t code, const char* at) {
        code_ = code;
        if (at != nullptr)
            run_.faultAt = at;
        return false;
    }

    std::string_view level_;
    CheckRun& run_;
    int32_t code_ = ExprCode::Ok;
};

// The name and the number of arguments must select a function, tried with every argument 0
// (faults of that trial do not matter); then each argument is checked.
bool LevelCheck::call(std::string_view function, const ArgList& args) {
    const std::vector<Extended> zeros(static_cast<std::size_t>(args.count), 0);
    if (ApplyFunction(function, zeros).code == ExprCode::SyntaxError)
        return fault(ExprCode::SyntaxError, function.data());
    for (int i = 0; i < args.count; ++i)
        if (!check(args.args[i]))
            return false;
    return true;
}

int32_t checkLevel(std::string_view text, CheckRun& run) {
    if (text.empty())
        return ExprCode::Empty;
    // The counter comes before every other test, so an over-complex text says so even when it
    // is also wrong further on.
    if (++run.subExpressions > MaxSubExpressions)
        return ExprCode::TooComplex;
    if (std::count(text.begin(), text.end(), '(') != std::count(text.begin(), text.end(), ')')) {
        run.faultAt = text.data() + unpairedParenthesis(text);
        return ExprCode::SyntaxError;
    }
    LevelCheck level(text, run);
    walkLevel(text, level);
    return level.code();
}

} // namespace

std::size_t unpairedParenthesis(std::string_view text) {
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(')
            open.push_back(i);
        else if (text[i] == ')' && open.empty())
            return i;
        else if (text[i] == ')')
            open.pop_back();
    }
    return open.empty() ? text.size() : open.front();
}

int32_t CheckExpr(std::string_view text, int& subExpressions) {
    CheckRun run{subExpressions, VarTable()};
    return checkLevel(text, run);
}

CheckFault locateCheckFault(std::string_view text, const TVarTable& names) {
    int subExpressions = 0;
    CheckRun run{subExpressions, names};
    CheckFault found{checkLevel(text, run), std::nullopt};
    if (run.faultAt != nullptr)
        found.at = static_cast<std::size_t>(run.faultAt - text.data());
    return found;
}
