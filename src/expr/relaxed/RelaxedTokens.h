#pragma once

#include <string>
#include <string_view>
#include <vector>

// A text read the way people write formulas, as a row of tokens that the rewrites rearrange.
// Spaces carry no meaning, as in the engine, so they are gone before the text is cut up.

enum class TokenKind { Number, Word, Operator, Open, Close, Comma, Bar, Other };

struct Token {
    TokenKind kind = TokenKind::Other;
    // In lower case for a word; "**" and the element-wise ".^", ".*", "./" are read as "^", "*",
    // "/"; "[" and "]" as "(" and ")".
    std::string text;

    [[nodiscard]] bool is(TokenKind k, std::string_view t) const { return kind == k && text == t; }
};

using Tokens = std::vector<Token>;

// A number is a run of digits with at most one "." and an exponent as the engine reads them; a
// word is "#", or a letter followed by letters (and digits where they belong to the word).
[[nodiscard]] Tokens tokenize(std::string_view text);

// The tokens written out again, without spaces.
[[nodiscard]] std::string joinTokens(const Tokens& tokens);

// The index of the ")" that closes the "(" at open; tokens.size() when none does.
[[nodiscard]] std::size_t closingOf(const Tokens& tokens, std::size_t open);
