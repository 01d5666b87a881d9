#include "expr/Check.h"

#include "expr/CodedValue.h"
#include "expr/Evaluate.h"
#include "expr/Tokens.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int maxSubExpressions = 20;

bool beginsWith(std::string_view text, CharKind kind) {
    return !text.empty() && CharClass(text.front()) == kind;
}

// A function name, then its arguments: the name and their number must select a function (tried
// with every argument 0; faults of that trial do not matter), then each argument is checked.
int32_t checkFunctionCall(std::string_view& text, int& subExpressions) {
    const std::size_t open = text.find('(');
    const std::string_view name = open == std::string_view::npos ? "" : text.substr(0, open);
    text.remove_prefix(name.size());
    const ArgList list = SplitArgs(text);
    if (list.code != ExprCode::Ok)
        return list.code;
    const std::vector<Extended> zeros(static_cast<std::size_t>(list.count), 0);
    if (ApplyFunction(name, zeros).code == ExprCode::SyntaxError)
        return ExprCode::SyntaxError;
    for (int i = 0; i < list.count; ++i) {
        const int32_t code = CheckExpr(list.args[i], subExpressions);
        if (code != ExprCode::Ok)
            return code;
    }
    return ExprCode::Ok;
}

int32_t checkName(std::string_view& text) {
    if (LookupVar(text).code == ExprCode::Ok)
        return ExprCode::Ok;
    if (text.front() == '#') {
        text.remove_prefix(1);
        return ExprCode::Ok;
    }
    return LookupConst(text).code;
}

int32_t checkOperand(std::string_view& text, int& subExpressions) {
    switch (CharClass(text.front())) {
    case CharKind::OpenParenthesis:
        return CheckExpr(ExtractGroup(text), subExpressions);
    case CharKind::Name:
        return checkName(text);
    case CharKind::Function:
        return checkFunctionCall(text, subExpressions);
    case CharKind::Digit:
        ScanNumber(text);
        return ExprCode::Ok;
    default: // an operator (two in a row), or nothing that can begin a token
        return ExprCode::SyntaxError;
    }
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

    // Operator and operand steps alternate, beginning with an operator step: the sign, or the
    // "+" that stands in front of a text without one.
    std::string_view rest = text;
    bool expectOperator = true;
    if (rest.front() != '+' && rest.front() != '-') {
        expectOperator = false;
        if (beginsWith(rest, CharKind::Other))
            return ExprCode::SyntaxError;
    }
    while (!rest.empty()) {
        if (expectOperator) {
            if (!beginsWith(rest, CharKind::Operator))
                return ExprCode::SyntaxError;
            rest.remove_prefix(1);
        } else {
            const int32_t code = checkOperand(rest, subExpressions);
            if (code != ExprCode::Ok)
                return code;
        }
        expectOperator = !expectOperator;
        // Nothing can begin a token here: ")" closing no group, ",", ".", "_", any other symbol.
        if (beginsWith(rest, CharKind::Other))
            return ExprCode::SyntaxError;
    }
    // The last step read an operator: the text ends with one, or is a sign alone.
    return expectOperator ? ExprCode::Ok : ExprCode::SyntaxError;
}
