#pragma once

#include "expr/relaxed/RelaxedTokens.h"

#include <string>
#include <string_view>
#include <vector>

// What the words of a relaxed text are, and the rewrites of single words. Functions are those of
// the engine's table and the ones the rewrites turn into them.

// Names defined in front of the equation ("r = sqrt(x^2+y^2); ...").
using DefinedNames = std::vector<std::string>;

// A function of the table, or "power", "log10", "log2".
[[nodiscard]] bool isFunctionWord(std::string_view word);
// x, y, e, pi, rad, "#".
[[nodiscard]] bool isNameWord(std::string_view word);
// A name that a definition may give: letters only, and no name or function of the language.
[[nodiscard]] bool isDefinableName(std::string_view word);

// "np.", "numpy." and "math." in front of a word are dropped.
void dropPrefixes(Tokens& tokens);
// "arcsin", "arctanh", ... become the table's "asin", "atanh", ....
void renameArcFunctions(Tokens& tokens);
// A word run together from names, functions and numbers ("xy", "xsin", "cos2x") is cut into
// them, the longest known word first; a word that cannot be cut so stays as it is.
void splitWords(Tokens& tokens, const DefinedNames& defined);
