#pragma once

#include "expr/relaxed/RelaxedTokens.h"
#include "expr/relaxed/Words.h"

#include <optional>
#include <string_view>
#include <vector>

// Helper definitions in front of the equation: "r = sqrt(x^2+y^2); sin(r)/r".
struct Definition {
    std::string name;
    // Already with the definitions before it put in.
    Tokens body;
};

// The parts of a text cut at ";", the equation last; a text without ";" is all equation.
struct DefinedText {
    std::vector<Definition> definitions;
    std::string_view equation;
};

// Reads the definitions in front of the equation; each body and the equation go through
// `wordSteps` before the names are put in. Nothing when a part before the last is no definition
// ("name = text", with a name that isDefinableName allows), or when the definitions put in make
// too long a text.
template <typename WordSteps>
std::optional<DefinedText> readDefinitions(std::string_view text, const WordSteps& wordSteps);

// Definitions that use each other can double the text at each step; beyond this many tokens the
// text is given up.
inline constexpr std::size_t MaxSubstitutedTokens = 65536;

// Every defined name among the tokens replaced by its body in parentheses; false, the tokens
// left in any state, when that would make more than MaxSubstitutedTokens.
[[nodiscard]] bool substitute(Tokens& tokens, const std::vector<Definition>& definitions);

// The names the definitions give.
[[nodiscard]] DefinedNames namesOf(const std::vector<Definition>& definitions);

// A part of a text before its last ";", read as "name = text"; nothing if it is not one.
[[nodiscard]] std::optional<std::pair<std::string, std::string_view>>
splitDefinition(std::string_view part);

template <typename WordSteps>
std::optional<DefinedText> readDefinitions(std::string_view text, const WordSteps& wordSteps) {
    DefinedText read;
    for (std::size_t semicolon = text.find(';'); semicolon != std::string_view::npos;
         semicolon = text.find(';')) {
        const auto definition = splitDefinition(text.substr(0, semicolon));
        if (!definition)
            return std::nullopt;
        Tokens body = wordSteps(definition->second, namesOf(read.definitions));
        if (!substitute(body, read.definitions))
            return std::nullopt;
        read.definitions.push_back({definition->first, std::move(body)});
        text.remove_prefix(semicolon + 1);
    }
    read.equation = text;
    return read;
}
