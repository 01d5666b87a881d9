#pragma once

#include <string>
#include <string_view>

// Brings a typed text into the form the check and the preparation work on: spaces removed,
// letters in lower case, function names in upper case, and every decimal literal with a "." or
// an exponent moved into VarTable under the name "a_<index>" (its entries beyond x and y are
// rebuilt). Integers stay in the text. Refuses nothing: what it cannot make sense of stays for
// the check to refuse. An empty text (also after the spaces are gone) leaves VarTable as it was.
//
// Returns false when a literal lies beyond the extended range; such a literal stays in the text
// as typed, and the text must not be evaluated.
[[nodiscard]] bool NormalizeExpr(std::string& text);

// Takes from the front of the text the longest prefix that is a number, looking up to two
// characters past an invalid prefix so that an exponent's "e" and sign do not end it.
std::string_view ScanLiteral(std::string_view& text);
