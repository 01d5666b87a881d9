#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

class TVarTable;

// How many sub-expressions a text may have: the text itself, its groups and its arguments.
inline constexpr int MaxSubExpressions = 20;

// Decides whether a normalised text is a well-formed expression, without computing anything:
// 0 accepted, Empty (-1) for an empty text or an empty pair of parentheses, TooComplex (-3) once
// more than 20 sub-expressions have been examined, SyntaxError (-2) for every other fault. The
// first fault met reading from left to right, groups and arguments depth first, is reported.
//
// The counter is shared by the whole check: it counts the text itself, every group and every
// function argument, and never goes down. Start it at 0.
[[nodiscard]] int32_t CheckExpr(std::string_view text, int& subExpressions);

// The code of the check, and where in the text it found the fault.
struct CheckFault {
    int32_t code = 0;
    // The index of the character at fault; nothing for an accepted text, an empty one, or one with
    // more than 20 sub-expressions, where no one character is to blame.
    std::optional<std::size_t> at;
};

// The same check of a whole text, with names looked up in the given table, telling where the
// fault is:
// - two operands in a row: the second one; two operators in a row: the second one;
// - a character that can begin nothing, a name in no table: that character, the name's first;
// - a function that does not exist, or not with that many arguments: the first letter of its name;
// - "()" as an argument list or in one: its "("; a missing argument: the "," or ")" in its place;
// - a text that ends with an operator: that operator; an empty group "()": its "(";
// - unequal parentheses: the first ")" that closes nothing, else the first "(" left open.
[[nodiscard]] CheckFault locateCheckFault(std::string_view text, const TVarTable& names);

// Of a text whose parentheses do not pair: the first ")" that closes nothing, or else the first
// "(" still open at the end; the text's size when they pair. A ")" that closes nothing comes
// before every "(" left open, since all that opened before it were closed.
[[nodiscard]] std::size_t unpairedParenthesis(std::string_view text);
