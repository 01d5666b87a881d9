#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TVarTable;

// Brings a typed text into the form the check and the preparation work on: spaces removed,
// letters in lower case, function names in upper case, and every decimal literal with a "." or
// an exponent moved into VarTable under the name "a_<index>" (its entries beyond x and y are
// rebuilt). Integers stay in the text. Refuses nothing: what it cannot make sense of stays for
// the check to refuse. An empty text (also after the spaces are gone) leaves VarTable as it was.
//
// Returns false when a literal lies beyond the extended range; such a literal stays in the text
// as typed, and the text must not be evaluated.
[[nodiscard]] bool NormalizeExpr(std::string& text);

// A normalised text with where each of its characters came from.
struct TracedNormalization {
    std::string text;
    // For each character of text, the index of the typed character it came from; every character
    // of a literal's name comes from the literal's first character.
    std::vector<std::size_t> typedAt;
    // Where the first literal beyond the extended range begins in the typed text, if one does.
    std::optional<std::size_t> outOfRangeAt;
};

// The same normalisation of a typed text, into the given table rather than the engine's, and
// traced back to the typed text.
[[nodiscard]] TracedNormalization normalizeTraced(std::string_view typed, TVarTable& table);

// The names that the normalisation upper-cases, in lower case and in the order it takes them:
// "inv", which is no function, then the functions in the order of their table, except that a
// name goes before every name it contains, so that "asinh" is upper case before "sin" could match
// inside it.
[[nodiscard]] const std::vector<std::string>& upperCasedNames();

// Takes from the front of the text the longest prefix that is a number, looking up to two
// characters past an invalid prefix so that an exponent's "e" and sign do not end it.
std::string_view ScanLiteral(std::string_view& text);
