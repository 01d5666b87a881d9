#pragma once

#include <optional>
#include <string_view>

// The digit fields of the Visuals page hold one character per position, a blank in a position
// the user left empty.

// The number the text spells when the page can apply it: every position holds a digit and the
// value lies within low..high. A density of "05" spells 5, below its low of 10, so a leading zero
// is refused without a rule of its own.
[[nodiscard]] std::optional<int> readDigitField(std::string_view text, int low, int high);
