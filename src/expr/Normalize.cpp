#include "expr/Normalize.h"

#include "expr/NameTables.h"
#include "expr/NumberText.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// A name that contains another comes first, so "asinh" is upper case before "sin" could match
// inside it.
constexpr std::array<std::string_view, 24> functionNames = {
    "abs",   "inv",  "sqrt", "sqr", "exp",   "ln",   "pwr",  "log", "asinh", "asin", "sinh", "sin",
    "acosh", "acos", "cosh", "cos", "atanh", "atan", "tanh", "tan", "acoth", "acot", "coth", "cot"};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

void removeSpaces(std::string& text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
}

void lowerLetters(std::string& text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
}

void upperFunctionNames(std::string& text) {
    for (std::string_view name : functionNames) {
        for (std::size_t at = text.find(name); at != std::string::npos;
             at = text.find(name, at + name.size()))
            for (std::size_t i = at; i < at + name.size(); ++i)
                text[i] = static_cast<char>(text[i] - 'a' + 'A');
    }
}

bool isDecimalLiteral(std::string_view literal) {
    return literal.find_first_of(".e") != std::string_view::npos;
}

} // namespace

std::string_view ScanLiteral(std::string_view& text) {
    // valid[k] tells whether the prefix of length k is a number; once the syntax is exhausted no
    // longer prefix is one, and the walk stops.
    std::vector<bool> valid(1, false);
    NumberSyntax syntax;
    for (std::size_t k = 0; k < text.size() && !syntax.exhausted(); ++k)
        valid.push_back(syntax.feed(text[k]));
    // A prefix longer than the text is the whole text.
    const auto validPrefix = [&](std::size_t length) {
        length = std::min(length, text.size());
        return length < valid.size() && valid[length];
    };
    // Looking two characters ahead bridges an exponent's "e" and its sign.
    std::size_t n = 1;
    while (n <= text.size() && (validPrefix(n) || validPrefix(n + 1) || validPrefix(n + 2)))
        ++n;
    const std::string_view literal = text.substr(0, n - 1);
    text.remove_prefix(n - 1);
    return literal;
}

bool NormalizeExpr(std::string& text) {
    if (text.empty())
        return true;
    removeSpaces(text);
    if (text.empty())
        return true;
    lowerLetters(text);
    upperFunctionNames(text);

    TVarTable& table = VarTable();
    table.KeepVariablesOnly();
    // The text is rebuilt front to back rather than edited in place, so that a long text with
    // many literals costs linear time.
    bool allInRange = true;
    std::string normalized;
    normalized.reserve(text.size());
    std::string_view rest = text;
    while (!rest.empty()) {
        if (!isDigit(rest.front())) {
            normalized += rest.front();
            rest.remove_prefix(1);
            continue;
        }
        const std::string_view literal = ScanLiteral(rest);
        const auto value = DecimalToExtended(literal);
        if (!value)
            allInRange = false;
        if (value && isDecimalLiteral(literal))
            normalized += table.AppendLiteral(*value);
        else
            normalized += literal;
    }
    text = std::move(normalized);
    return allInRange;
}
