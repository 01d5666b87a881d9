/*
 * Decides which words are known and reduces word tokens to known ones where it can. A word is
 * known as a function, as a built-in name or as a name defined in the text. The passes run in the
 * order dropPrefixes, renameArcFunctions, splitWords, and the last cuts a run such as "xy" from
 * the front, one known word after another. The lists here are in lower case, as the word tokens
 * are.
 */
#include "expr/relaxed/Words.h"

#include "expr/Functions.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr std::array<std::string_view, 3> rewrittenFunctions = {"power", "log10", "log2"};
constexpr std::array<std::string_view, 6> names = {"x", "y", "e", "pi", "rad", "#"};
constexpr std::array<std::string_view, 3> namespaces = {"np", "numpy", "math"};

std::string upper(std::string_view word) {
    std::string text(word);
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

template <std::size_t N>
bool among(const std::array<std::string_view, N>& list, std::string_view w) {
    return std::find(list.begin(), list.end(), w) != list.end();
}

bool isKnown(std::string_view word, const DefinedNames& defined) {
    return isFunctionWord(word) || isNameWord(word) ||
           std::find(defined.begin(), defined.end(), word) != defined.end();
}

// The longest word that isKnown can accept, so that cutting a long word costs linear time.
std::size_t longestKnown(const DefinedNames& defined) {
    // This must cover every list that isKnown looks in: knownPrefix would not try a known word
    // longer than the result.
    std::size_t longest = 0;
    for (const FunctionEntry& f : functions())
        longest = std::max(longest, f.name.size());
    for (std::string_view w : rewrittenFunctions)
        longest = std::max(longest, w.size());
    for (std::string_view w : names)
        longest = std::max(longest, w.size());
    for (const std::string& w : defined)
        longest = std::max(longest, w.size());
    return longest;
}

// The longest known word at the front of text; 0 when none is.
std::size_t knownPrefix(std::string_view text, const DefinedNames& defined) {
    // Going from long to short lets the longest word win: with a defined "p", "pix" still begins
    // with "pi".
    for (std::size_t length = std::min(text.size(), longestKnown(defined)); length > 0; --length)
        if (isKnown(text.substr(0, length), defined))
            return length;
    return 0;
}

std::size_t digitRun(std::string_view text) {
    std::size_t length = 0;
    while (length < text.size() && text[length] >= '0' && text[length] <= '9')
        ++length;
    return length;
}

// The pieces of a word, or nothing when some part of it is neither known nor digits.
std::optional<Tokens> cut(std::string_view word, const DefinedNames& defined) {
    Tokens pieces;
    while (!word.empty()) {
        // A prefix once taken is kept, even when the rest then cannot be read and the whole cut
        // fails. Each round removes at least one character, so the loop ends.
        if (const std::size_t known = knownPrefix(word, defined); known > 0) {
            pieces.push_back({TokenKind::Word, std::string(word.substr(0, known))});
            word.remove_prefix(known);
        } else if (const std::size_t digits = digitRun(word); digits > 0) {
            pieces.push_back({TokenKind::Number, std::string(word.substr(0, digits))});
            word.remove_prefix(digits);
        } else {
            return std::nullopt;
        }
    }
    return pieces;
}

} // namespace

bool isFunctionWord(std::string_view word) {
    // The table is searched in capitals, the other list with the word as given, which must
    // therefore be in lower case.
    return findFunction(upper(word)) != nullptr || among(rewrittenFunctions, word);
}

bool isNameWord(std::string_view word) {
    return among(names, word);
}

bool isDefinableName(std::string_view word) {
    const bool letters = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
    // Names defined earlier in the text are not looked at, so a later definition may give the same
    // name again.
    return letters && !isKnown(word, {});
}

void dropPrefixes(Tokens& tokens) {
    Tokens kept;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // This ++i and the loop's own step over the prefix and its ".". The word behind them is
        // then examined in its turn, so "np.math.sin" loses both prefixes.
        if (i + 2 < tokens.size() && tokens[i].kind == TokenKind::Word &&
            among(namespaces, tokens[i].text) && tokens[i + 1].is(TokenKind::Other, ".") &&
            tokens[i + 2].kind == TokenKind::Word)
            ++i;
        else
            kept.push_back(std::move(tokens[i]));
    }
    tokens = std::move(kept);
}

void renameArcFunctions(Tokens& tokens) {
    for (Token& t : tokens) {
        if (t.kind != TokenKind::Word || t.text.compare(0, 3, "arc") != 0)
            continue;
        // "arcsin" becomes "asin" if the table has ASIN; otherwise the word stays as it is.
        const std::string renamed = "a" + t.text.substr(3);
        if (findFunction(upper(renamed)) != nullptr)
            t.text = renamed;
    }
}

void splitWords(Tokens& tokens, const DefinedNames& defined) {
    Tokens split;
    for (Token& t : tokens) {
        std::optional<Tokens> pieces;
        // When the cut fails, pieces stays empty and the word is kept whole.
        if (t.kind == TokenKind::Word && !isKnown(t.text, defined))
            pieces = cut(t.text, defined);
        if (pieces)
            split.insert(split.end(), pieces->begin(), pieces->end());
        else
            split.push_back(std::move(t));
    }
    tokens = std::move(split);
}
