/*
 * Turns written mathematics into explicit calls, groups and products by passes over one row of
 * tokens, each of which edits the row in place or swaps in a rebuilt one. The passes decide by the
 * kinds of neighbouring tokens and by whether a word is a function. Bars and bare arguments become
 * calls with parentheses first, since rewriteCalls finds a call only by its "(" and the matching
 * ")". A call that is never closed is left as it stands.
 */
#include "expr/relaxed/Structure.h"

#include "expr/relaxed/Words.h"

#include <optional>
#include <vector>

namespace {

using Offset = std::ptrdiff_t;

const Token openToken{TokenKind::Open, "("};
const Token closeToken{TokenKind::Close, ")"};

bool isFunction(const Token& t) {
    return t.kind == TokenKind::Word && isFunctionWord(t.text);
}
// Any word that is no function counts as a name, known or not, so an unknown word is treated as an
// operand too.
bool isName(const Token& t) {
    return t.kind == TokenKind::Word && !isFunctionWord(t.text);
}
// A function word is left out because it still waits for its argument: a bar after it opens, and
// no "*" comes between it and its "(".
bool endsOperand(const Token& t) {
    return t.kind == TokenKind::Number || isName(t) || t.kind == TokenKind::Close;
}

// Everything from `at` on moves up by one, so a caller with two places to fill takes the later one
// first. References into tokens may no longer hold afterwards.
void insertAt(Tokens& tokens, std::size_t at, const Token& t) {
    tokens.insert(tokens.begin() + static_cast<Offset>(at), t);
}

// Where the one factor that begins at `at` ends: a number, a name, a call or a group.
std::optional<std::size_t> factorEnd(const Tokens& tokens, std::size_t at) {
    if (at >= tokens.size())
        return std::nullopt;
    const Token& t = tokens[at];
    if (t.kind == TokenKind::Number || isName(t))
        return at + 1;
    std::size_t open = at;
    if (isFunction(t))
        ++open;
    if (open >= tokens.size() || tokens[open].kind != TokenKind::Open)
        return std::nullopt;
    const std::size_t close = closingOf(tokens, open);
    if (close == tokens.size())
        return std::nullopt;
    return close + 1;
}

// The arguments of the call whose "(" is at open, as token ranges [first, last).
std::vector<std::pair<std::size_t, std::size_t>> argumentsOf(const Tokens& tokens, std::size_t open,
                                                             std::size_t close) {
    std::vector<std::pair<std::size_t, std::size_t>> args;
    std::size_t first = open + 1;
    int depth = 0;
    // In "power(x,2)" the "(" is at 1 and the ")" at 5, which gives [2, 3) and [4, 5). A comma
    // inside a nested group has a depth above 0 and splits nothing.
    for (std::size_t i = open + 1; i < close; ++i) {
        if (tokens[i].kind == TokenKind::Open)
            ++depth;
        else if (tokens[i].kind == TokenKind::Close)
            --depth;
        else if (tokens[i].kind == TokenKind::Comma && depth == 0) {
            args.emplace_back(first, i);
            first = i + 1;
        }
    }
    // Without a comma this is the only range, empty for "f()", so the count is at least 1.
    args.emplace_back(first, close);
    return args;
}

Tokens slice(const Tokens& tokens, std::pair<std::size_t, std::size_t> range) {
    return Tokens(tokens.begin() + static_cast<Offset>(range.first),
                  tokens.begin() + static_cast<Offset>(range.second));
}

// The call at `at` written anew, or nothing where it stays.
std::optional<Tokens> rewrittenCall(const Tokens& tokens, std::size_t at, std::size_t close) {
    const std::string& name = tokens[at].text;
    const auto args = argumentsOf(tokens, at + 1, close);
    Tokens out;
    if (name == "power" && args.size() == 2) {
        // Each argument gets its own parentheses: "power(x+1,2)" becomes "(x+1)^(2)", not "x+1^2".
        out.push_back(openToken);
        for (const Token& t : slice(tokens, args[0]))
            out.push_back(t);
        out.insert(out.end(), {closeToken, {TokenKind::Operator, "^"}, openToken});
        for (const Token& t : slice(tokens, args[1]))
            out.push_back(t);
        out.push_back(closeToken);
        return out;
    }
    // A log with two arguments stays as it is. Below, substr(3) leaves the base: "10" from
    // "log10".
    if (args.size() != 1 || (name != "log" && name != "log10" && name != "log2"))
        return std::nullopt;
    if (name == "log")
        out = {{TokenKind::Word, "ln"}, openToken};
    else
        out = {{TokenKind::Word, "log"},
               openToken,
               {TokenKind::Number, name.substr(3)},
               {TokenKind::Comma, ","}};
    for (const Token& t : slice(tokens, args[0]))
        out.push_back(t);
    out.push_back(closeToken);
    return out;
}

} // namespace

void barsToAbs(Tokens& tokens) {
    Tokens out;
    for (const Token& t : tokens) {
        // In "||x|-1|" the first two bars follow nothing and a "(", so they open; the others
        // follow x and 1 and close, which gives "abs(abs(x)-1)".
        if (t.kind != TokenKind::Bar) {
            out.push_back(t);
        } else if (!out.empty() && endsOperand(out.back())) {
            out.push_back(closeToken);
        } else {
            out.push_back({TokenKind::Word, "abs"});
            out.push_back(openToken);
        }
    }
    tokens = std::move(out);
}

void parenthesizeBareArguments(Tokens& tokens) {
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (!isFunction(tokens[i]))
            continue;
        std::size_t end = i + 1;
        if (tokens[end].kind == TokenKind::Number)
            ++end;
        // A function word ends the operand, so "sin x cos y" gives "sin(x)cos(y)".
        while (end < tokens.size() && isName(tokens[end]))
            ++end;
        if (end == i + 1)
            continue;
        insertAt(tokens, end, closeToken);
        insertAt(tokens, i + 1, openToken);
    }
}

void rewriteCalls(Tokens& tokens) {
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (!isFunction(tokens[i]) || tokens[i + 1].kind != TokenKind::Open)
            continue;
        const std::size_t close = closingOf(tokens, i + 1);
        if (close == tokens.size())
            continue;
        // The new tokens are complete before the old ones go, since they are copied from them. The
        // loop then goes on inside the replacement, so "log(log(x))" becomes "ln(ln(x))".
        if (std::optional<Tokens> call = rewrittenCall(tokens, i, close)) {
            tokens.erase(tokens.begin() + static_cast<Offset>(i),
                         tokens.begin() + static_cast<Offset>(close + 1));
            tokens.insert(tokens.begin() + static_cast<Offset>(i), call->begin(), call->end());
        }
    }
}

void parenthesizeSigns(Tokens& tokens) {
    for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
        const Token& sign = tokens[i + 1];
        if (tokens[i].kind != TokenKind::Operator || !(sign.text == "+" || sign.text == "-") ||
            sign.kind != TokenKind::Operator)
            continue;
        std::optional<std::size_t> end = factorEnd(tokens, i + 2);
        // Each round takes in one "^" and its exponent: in "x*-y^2^3" end goes from 4 to 6 to 8.
        while (end && tokens[i].text != "^" && *end < tokens.size() &&
               tokens[*end].is(TokenKind::Operator, "^")) {
            const std::optional<std::size_t> power = factorEnd(tokens, *end + 1);
            if (!power)
                break;
            end = power;
        }
        if (!end)
            continue;
        insertAt(tokens, *end, closeToken);
        insertAt(tokens, i + 1, openToken);
    }
}

void insertProducts(Tokens& tokens) {
    Tokens out;
    for (const Token& t : tokens) {
        const bool begins =
            t.kind == TokenKind::Word || t.kind == TokenKind::Open || t.kind == TokenKind::Number;
        // Looking back at out.back() judges each gap once: "2x(x+1)" gives "2*x*(x+1)".
        if (!out.empty() && begins && endsOperand(out.back()) &&
            !(t.kind == TokenKind::Number && out.back().kind == TokenKind::Number))
            out.push_back({TokenKind::Operator, "*"});
        out.push_back(t);
    }
    tokens = std::move(out);
}
