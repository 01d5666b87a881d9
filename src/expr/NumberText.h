#pragma once

#include "expr/Extended.h"

#include <optional>
#include <string_view>

// The number syntax shared by both number scans: optional leading spaces, an optional sign, then
// a non-empty rest made of digits, optionally "." and digits, optionally an exponent ("e" or "E",
// an optional sign, at least one digit). "12.", "1e5" and "." are numbers; "1e", "1e-" are not.
//
// Reads a text one character at a time, so a scan can ask about every prefix in linear time.
class NumberSyntax {
public:
    // Takes the next character; returns whether the prefix read so far is a number.
    bool feed(char c);
    // True once no longer prefix can be a number again.
    [[nodiscard]] bool exhausted() const { return state_ == State::Dead; }

private:
    enum class State { Start, Sign, Digits, Point, Fraction, ExpMark, ExpSign, ExpDigits, Dead };
    static State inMantissa(char c, State digits, bool pointAllowed);
    State state_ = State::Start;
};

// The decimal value of a number text, with "." as the decimal point whatever the locale, rounded
// to the nearest extended value. A value below the smallest magnitude becomes a denormal or 0;
// nothing when the value lies beyond the extended range. The text must be a valid number.
[[nodiscard]] std::optional<Extended> decimalToExtended(std::string_view text);
