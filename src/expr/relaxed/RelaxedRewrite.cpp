#include "expr/relaxed/RelaxedRewrite.h"

#include "expr/CodedValue.h"
#include "expr/FaultPlace.h"
#include "expr/Relaxed.h"
#include "expr/relaxed/Definitions.h"
#include "expr/relaxed/Structure.h"
#include "expr/relaxed/Words.h"

namespace {

// The rewrites of single words, which come before definitions are put in, so that a defined
// name run together with others ("2r") is found.
Tokens wordSteps(std::string_view text, const DefinedNames& defined) {
    Tokens tokens = tokenize(text);
    dropPrefixes(tokens);
    renameArcFunctions(tokens);
    splitWords(tokens, defined);
    return tokens;
}

} // namespace

std::string rewriteRelaxed(std::string_view text) {
    const std::optional<DefinedText> read = readDefinitions(text, wordSteps);
    if (!read)
        return joinTokens(wordSteps(text, {}));
    Tokens tokens = wordSteps(read->equation, namesOf(read->definitions));
    if (!substitute(tokens, read->definitions))
        return std::string(text);
    // Bars and bare arguments come before the calls are read, and signs before products, so that
    // "log x" is a call of log and "x^-2y" keeps its sign with the 2.
    barsToAbs(tokens);
    parenthesizeBareArguments(tokens);
    rewriteCalls(tokens);
    parenthesizeSigns(tokens);
    insertProducts(tokens);
    return joinTokens(tokens);
}

std::optional<std::string> suggestRewrite(std::string_view typed) {
    if (typed.size() > MaxRelaxedLength || locateFault(typed).code == ExprCode::Ok)
        return std::nullopt;
    std::string rewritten = rewriteRelaxed(typed);
    if (locateFault(rewritten).code != ExprCode::Ok)
        return std::nullopt;
    return rewritten;
}
