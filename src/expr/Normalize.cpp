#include "expr/Normalize.h"

#include "expr/Functions.h"
#include "expr/NameTables.h"
#include "expr/NumberText.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace {

// Upper-cased too, though no function bears it, so that a text using it is refused as a call of
// an unknown function.
constexpr std::string_view notAFunction = "inv";

// Puts a name in the list before the first name it contains, else at the end.
void placeBeforeWhatItContains(std::vector<std::string>& names, std::string name) {
    const auto inside = std::find_if(names.begin(), names.end(), [&](const std::string& n) {
        return name.find(n) != std::string::npos;
    });
    names.insert(inside, std::move(name));
}

// A name may hold digits ("atan2"), which keep their case.
char lowerLetter(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char upperLetter(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::vector<std::string> namesToUpperCase() {
    std::vector<std::string> names{std::string(notAFunction)};
    for (const FunctionEntry& f : functions()) {
        std::string name(f.name);
        for (char& c : name)
            c = lowerLetter(c);
        placeBeforeWhatItContains(names, std::move(name));
    }
    return names;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// With origin, records where each character that stays stood in the text as it was.
void removeSpaces(std::string& text, std::vector<std::size_t>* origin) {
    if (origin != nullptr) {
        origin->clear();
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] != ' ')
                origin->push_back(i);
    }
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
}

void lowerLetters(std::string& text) {
    for (char& c : text)
        c = lowerLetter(c);
}

void upperFunctionNames(std::string& text) {
    for (std::string_view name : upperCasedNames()) {
        for (std::size_t at = text.find(name); at != std::string::npos;
             at = text.find(name, at + name.size()))
            for (std::size_t i = at; i < at + name.size(); ++i)
                text[i] = upperLetter(text[i]);
    }
}

bool isDecimalLiteral(std::string_view literal) {
    return literal.find_first_of(".e") != std::string_view::npos;
}

} // namespace

const std::vector<std::string>& upperCasedNames() {
    static const std::vector<std::string> names = namesToUpperCase();
    return names;
}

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

namespace {

// Moves every decimal literal into the table. With origin (where each character of the text came
// from), keeps it up to date: a literal's name comes from the literal's first character. Returns
// the place of the first literal beyond the extended range: its origin when traced, else its
// index in the text.
std::optional<std::size_t> moveLiterals(std::string& text, TVarTable& table,
                                        std::vector<std::size_t>* origin) {
    table.KeepVariablesOnly();
    std::optional<std::size_t> outOfRange;
    // The text is rebuilt front to back rather than edited in place, so that a long text with
    // many literals costs linear time.
    std::string normalized;
    normalized.reserve(text.size());
    std::vector<std::size_t> traced;
    const auto copy = [&](std::size_t at, std::size_t length) {
        normalized.append(text, at, length);
        if (origin != nullptr)
            traced.insert(traced.end(), origin->begin() + static_cast<std::ptrdiff_t>(at),
                          origin->begin() + static_cast<std::ptrdiff_t>(at + length));
    };
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t at = text.size() - rest.size();
        if (!isDigit(rest.front())) {
            copy(at, 1);
            rest.remove_prefix(1);
            continue;
        }
        const std::string_view literal = ScanLiteral(rest);
        const auto value = decimalToExtended(literal);
        if (!value && !outOfRange)
            outOfRange = origin != nullptr ? (*origin)[at] : at;
        if (value && isDecimalLiteral(literal)) {
            const std::string& name = table.AppendLiteral(*value);
            normalized += name;
            if (origin != nullptr)
                traced.insert(traced.end(), name.size(), (*origin)[at]);
        } else {
            copy(at, literal.size());
        }
    }
    text = std::move(normalized);
    if (origin != nullptr)
        *origin = std::move(traced);
    return outOfRange;
}

// The steps of the normalisation, in their order; see NormalizeExpr.
std::optional<std::size_t> normalize(std::string& text, TVarTable& table,
                                     std::vector<std::size_t>* origin) {
    if (text.empty())
        return std::nullopt;
    removeSpaces(text, origin);
    if (text.empty())
        return std::nullopt;
    lowerLetters(text);
    upperFunctionNames(text);
    return moveLiterals(text, table, origin);
}

} // namespace

bool NormalizeExpr(std::string& text) {
    return !normalize(text, VarTable(), nullptr);
}

TracedNormalization normalizeTraced(std::string_view typed, TVarTable& table) {
    TracedNormalization traced{std::string(typed), {}, std::nullopt};
    traced.outOfRangeAt = normalize(traced.text, table, &traced.typedAt);
    return traced;
}
