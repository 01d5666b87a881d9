#pragma once

#include <cstdint>
#include <string_view>

// Decides whether a normalised text is a well-formed expression, without computing anything:
// 0 accepted, Empty (-1) for an empty text or an empty pair of parentheses, TooComplex (-3) once
// more than 20 sub-expressions have been examined, SyntaxError (-2) for every other fault. The
// first fault met reading from left to right, groups and arguments depth first, is reported.
//
// The counter is shared by the whole check: it counts the text itself, every group and every
// function argument, and never goes down. Start it at 0.
[[nodiscard]] int32_t CheckExpr(std::string_view text, int& subExpressions);
