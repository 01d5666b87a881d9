#pragma once

#include <string>
#include <string_view>

// The first fault of a refused text told in words that say what is wrong and how to write it
// instead: "unknown name 'np'", "'log' takes two arguments: log(base, x)", "write 2*x: a number
// and a name need '*' between them". The fault is the one locateFault finds, and the words name
// functions as the function table has them. Empty for an accepted text. Leaves the engine's name
// table as it was.
[[nodiscard]] std::string faultWords(std::string_view typed);

// The whole refusal as the window's status row and orvex-cli say it: the place as describeFault
// gives it, then the words ("syntax error at column 1: unknown name 'np'"). Where the place says
// all there is to say, only one of the two ("the text is empty", "more than 20 sub-expressions (the
// limit is 20)"). Empty for an accepted text.
[[nodiscard]] std::string refusalMessage(std::string_view typed);
