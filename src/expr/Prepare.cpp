#include "expr/Prepare.h"

#include <vector>

namespace {

// A place in the text being prepared and the parentheses that go there.
struct InsertionPoint {
    std::size_t position;
    std::string_view text;
};

std::string_view opening(int rise) {
    return rise == 2 ? "((" : "(";
}
std::string_view closing(int fall) {
    return fall == 2 ? "))" : ")";
}

std::string applyInsertions(const std::string& text, const std::vector<InsertionPoint>& points) {
    std::string result;
    result.reserve(text.size() + 2 * points.size());
    std::size_t copied = 0;
    for (const InsertionPoint& point : points) {
        result.append(text, copied, point.position - copied);
        result += point.text;
        copied = point.position;
    }
    result.append(text, copied, std::string::npos);
    return result;
}

// The group or argument list "(a,b)" at the front of rest, with each argument prepared where it
// stands.
void appendPreparedGroup(std::string& out, std::string_view& rest) {
    const std::string_view whole = rest;
    ExtractGroup(rest); // through the matching ")", so the visit always moves on
    std::string_view list = whole.substr(0, whole.size() - rest.size());
    const ArgList args = SplitArgs(list);
    out += '(';
    for (int i = 0; i < args.count; ++i) {
        if (i > 0)
            out += ',';
        out += PrepareExpr(args.args[i]);
    }
    out += ')';
}

} // namespace

int OperatorPriority(OperatorKind op) {
    switch (op) {
    case OperatorKind::Power:
        return 2;
    case OperatorKind::Multiply:
    case OperatorKind::Divide:
        return 1;
    default:
        return 0;
    }
}

std::string PrepareExpr(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    std::vector<InsertionPoint> points;
    std::size_t operandStart = 0; // in points: where the operand of the last operator begins
    // A text without its sign gets "+", visited like any sign: it changes no level and marks
    // where the first operand begins.
    if (text.empty() || (text.front() != '+' && text.front() != '-')) {
        out += '+';
        points.push_back({out.size(), ""});
    }

    // The level is the priority of the last operator met here, and also the number of
    // parentheses opened at this level and not yet closed. A rise opens that many in front of
    // the operand before the operator; a fall closes them just before it.
    int level = 0;
    std::string_view rest = text;
    while (!rest.empty()) {
        const char c = rest.front();
        // The last character never needs a visit: it closes the text.
        if (rest.size() == 1 || (CharClass(c) != CharKind::Operator && c != '(')) {
            out += c;
            rest.remove_prefix(1);
            continue;
        }
        if (c == '(') {
            // Groups are prepared as they are met, so every point recorded so far lies before
            // the changed part and keeps its position.
            appendPreparedGroup(out, rest);
            continue;
        }
        const int priority = OperatorPriority(OperatorCode(c));
        const int change = priority - level;
        if (change > 0)
            points[operandStart].text = opening(change);
        else if (change < 0)
            points.push_back({out.size(), closing(-change)});
        out += c;
        rest.remove_prefix(1);
        points.push_back({out.size(), ""});
        operandStart = points.size() - 1;
        level = priority;
    }
    std::string prepared = applyInsertions(out, points);
    if (level > 0)
        prepared += closing(level);
    return prepared;
}
