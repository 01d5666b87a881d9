#include "expr/Tokens.h"

#include "expr/NameTables.h"
#include "expr/NumberText.h"

CharKind CharClass(char c) {
    switch (c) {
    case '+':
    case '-':
    case '*':
    case '/':
    case '^':
        return CharKind::Operator;
    case '(':
        return CharKind::OpenParenthesis;
    case '#':
        return CharKind::Name;
    default:
        break;
    }
    if (c >= 'a' && c <= 'z')
        return CharKind::Name;
    if (c >= 'A' && c <= 'Z')
        return CharKind::Function;
    if (c >= '0' && c <= '9')
        return CharKind::Digit;
    return CharKind::Other;
}

OperatorKind OperatorCode(char c) {
    switch (c) {
    case '+':
        return OperatorKind::Add;
    case '-':
        return OperatorKind::Subtract;
    case '*':
        return OperatorKind::Multiply;
    case '/':
        return OperatorKind::Divide;
    case '^':
        return OperatorKind::Power;
    default:
        return OperatorKind::None;
    }
}

std::string_view ScanNumber(std::string_view& text) {
    NumberSyntax syntax;
    std::size_t length = 0;
    while (length < text.size() && syntax.feed(text[length]))
        ++length;
    const std::string_view number = text.substr(0, length);
    text.remove_prefix(length);
    return number;
}

std::string_view ExtractGroup(std::string_view& text) {
    if (text.empty())
        return text;
    text.remove_prefix(1); // the "("
    int depth = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(')
            ++depth;
        else if (text[i] == ')' && --depth == 0) {
            const std::string_view group = text.substr(0, i);
            text.remove_prefix(i + 1);
            return group;
        }
    }
    const std::string_view group = text;
    text = std::string_view();
    return group;
}

namespace {

// Where one argument ends: at a "," of depth 1, at the ")" that closes the list, or at the end
// of the text. A ")" right after a "(" ("()" inside the list) is an error; length is then where
// its "(" stands.
struct ArgEnd {
    std::size_t length = 0;
    bool byComma = false;
    bool byEnd = false;
    bool emptyPair = false;
};

ArgEnd findArgEnd(std::string_view text) {
    ArgEnd end;
    int depth = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            if (i > 0 && text[i - 1] == '(') {
                end.length = i - 1;
                end.emptyPair = true;
                return end;
            }
            if (--depth == 0) {
                end.length = i;
                return end;
            }
        } else if (c == ',' && depth == 1) {
            end.length = i;
            end.byComma = true;
            return end;
        }
    }
    end.length = text.size();
    end.byEnd = true;
    return end;
}

} // namespace

ArgList SplitArgs(std::string_view& text) {
    ArgList list;
    if (text.size() < 2 || text[0] != '(')
        return list;
    if (text[1] == ')') {
        list.code = ExprCode::SyntaxError;
        return list;
    }
    text.remove_prefix(1);
    bool another = true;
    while (another) {
        const ArgEnd end = findArgEnd(text);
        if (end.emptyPair || end.length == 0) {
            text.remove_prefix(end.length);
            list.code = ExprCode::SyntaxError;
            return list;
        }
        list.args[list.count++] = text.substr(0, end.length);
        text.remove_prefix(end.byEnd ? end.length : end.length + 1);
        another = end.byComma && !text.empty() && list.count < maxArgs;
    }
    return list;
}

VarMatch LookupVar(std::string_view& text, const TVarTable& table) {
    const auto index = table.LongestNameAt(text);
    if (!index)
        return {{0, ExprCode::SyntaxError}};
    const TArg& entry = table.Entries()[*index];
    text.remove_prefix(entry.Name.size());
    return {{entry.Value, ExprCode::Ok}, *index};
}

CodedValue LookupConst(std::string_view& text) {
    for (const TConstEntry& entry : ConstTable()) {
        if (text.substr(0, entry.Name.size()) == entry.Name) {
            text.remove_prefix(entry.Name.size());
            return {entry.Value, ExprCode::Ok};
        }
    }
    return {0, ExprCode::SyntaxError};
}
