/*
 * Serves readDefinitions part by part: splitDefinition cuts a part at its first "=", namesOf gives
 * the names by which the next text is split into words, and substitute puts the bodies in.
 */
#include "expr/relaxed/Definitions.h"

namespace {

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::optional<std::pair<std::string, std::string_view>> splitDefinition(std::string_view part) {
    const std::size_t equals = part.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    std::string name(trimmed(part.substr(0, equals)));
    // Word tokens are in lower case, so a name kept as "R" would match none of them in substitute.
    for (char& c : name)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    if (!isDefinableName(name))
        return std::nullopt;
    return std::make_pair(name, part.substr(equals + 1));
}

bool substitute(Tokens& tokens, const std::vector<Definition>& definitions) {
    Tokens out;
    for (Token& t : tokens) {
        // The search runs on past a match, so the last of two equal names wins: "r=x; r=r+1; r"
        // gives "((x)+1)".
        const Definition* defined = nullptr;
        for (const Definition& d : definitions)
            if (t.kind == TokenKind::Word && t.text == d.name)
                defined = &d;
        if (defined == nullptr) {
            out.push_back(std::move(t));
            continue;
        }
        if (out.size() + defined->body.size() > MaxSubstitutedTokens)
            return false;
        // The parentheses keep the body one operand: x+1 put into "2*r" gives "2*(x+1)".
        out.push_back({TokenKind::Open, "("});
        out.insert(out.end(), defined->body.begin(), defined->body.end());
        out.push_back({TokenKind::Close, ")"});
    }
    tokens = std::move(out);
    return true;
}

DefinedNames namesOf(const std::vector<Definition>& definitions) {
    DefinedNames names;
    for (const Definition& d : definitions)
        names.push_back(d.name);
    return names;
}
