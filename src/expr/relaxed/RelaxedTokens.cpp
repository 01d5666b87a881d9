#include "expr/relaxed/RelaxedTokens.h"

#include "expr/relaxed/Words.h"

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::size_t digitsFrom(std::string_view text, std::size_t at) {
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at;
}

// Where the number that begins at `at` ends: digits, "." and digits, then an exponent only where
// a digit follows its "e" and sign, so that "2e" stays two and "2e-x" the number 2.
std::size_t numberEnd(std::string_view text, std::size_t at) {
    std::size_t end = digitsFrom(text, at);
    if (end < text.size() && text[end] == '.')
        end = digitsFrom(text, end + 1);
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t mark = end + 1;
        if (mark < text.size() && (text[mark] == '+' || text[mark] == '-'))
            ++mark;
        if (mark < text.size() && isDigit(text[mark]))
            end = digitsFrom(text, mark);
    }
    return end;
}

bool isLetterOrUnderscore(char c) {
    return isLetter(c) || c == '_';
}

// Letters, and after a "_" digits too ("a_2"); digits right after letters belong to the word
// only where they make a function of it ("log10"), so that "x2.5" is x and 2.5.
std::size_t wordEnd(std::string_view text, std::size_t at) {
    std::size_t end = at + 1;
    bool underscore = false;
    while (end < text.size() &&
           (isLetterOrUnderscore(text[end]) || (underscore && isDigit(text[end])))) {
        underscore = underscore || text[end] == '_';
        ++end;
    }
    const std::size_t digits = digitsFrom(text, end);
    std::string word(text.substr(at, digits - at));
    for (char& c : word)
        c = lower(c);
    return digits > end && isFunctionWord(word) ? digits : end;
}

// One token from the front of text (spaces already gone); its length goes to `length`.
Token readToken(std::string_view text, std::size_t& length) {
    const char c = text[0];
    const char next = text.size() > 1 ? text[1] : '\0';
    length = 1;
    if (isDigit(c) || (c == '.' && isDigit(next))) {
        length = numberEnd(text, 0);
        // A number written without its leading 0 gets it.
        return {TokenKind::Number, (c == '.' ? "0" : "") + std::string(text.substr(0, length))};
    }
    if (isLetter(c) || c == '#') {
        length = c == '#' ? 1 : wordEnd(text, 0);
        std::string word(text.substr(0, length));
        for (char& w : word)
            w = lower(w);
        return {TokenKind::Word, word};
    }
    if (c == '*' && next == '*') {
        length = 2;
        return {TokenKind::Operator, "^"};
    }
    if (c == '.' && (next == '^' || next == '*' || next == '/')) {
        length = 2;
        return {TokenKind::Operator, std::string(1, next)};
    }
    switch (c) {
    case '+':
    case '-':
    case '*':
    case '/':
    case '^':
        return {TokenKind::Operator, std::string(1, c)};
    case '(':
    case '[':
        return {TokenKind::Open, "("};
    case ')':
    case ']':
        return {TokenKind::Close, ")"};
    case ',':
        return {TokenKind::Comma, ","};
    case '|':
        return {TokenKind::Bar, "|"};
    default:
        return {TokenKind::Other, std::string(1, c)};
    }
}

} // namespace

Tokens tokenize(std::string_view typed) {
    std::string text;
    for (char c : typed)
        if (c != ' ')
            text += c;
    Tokens tokens;
    std::string_view rest = text;
    while (!rest.empty()) {
        std::size_t length = 0;
        tokens.push_back(readToken(rest, length));
        rest.remove_prefix(length);
    }
    return tokens;
}

std::string joinTokens(const Tokens& tokens) {
    std::string text;
    for (const Token& t : tokens)
        text += t.text;
    return text;
}

std::size_t closingOf(const Tokens& tokens, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < tokens.size(); ++i) {
        if (tokens[i].kind == TokenKind::Open)
            ++depth;
        else if (tokens[i].kind == TokenKind::Close && --depth == 0)
            return i;
    }
    return tokens.size();
}
