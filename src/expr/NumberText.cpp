#include "expr/NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isSign(char c) {
    return c == '+' || c == '-';
}
bool isExpMark(char c) {
    return c == 'e' || c == 'E';
}

// The "C" locale, so that "." is the decimal point even when the program runs under a locale
// that writes ",".
locale_t classicLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

} // namespace

// In the mantissa a digit keeps to its part (`digits`), a point starts the fraction where one
// may still come, and an exponent mark starts the exponent.
NumberSyntax::State NumberSyntax::inMantissa(char c, State digits, bool pointAllowed) {
    if (isDigit(c))
        return digits;
    if (pointAllowed && c == '.')
        return State::Point;
    if (isExpMark(c))
        return State::ExpMark;
    return State::Dead;
}

bool NumberSyntax::feed(char c) {
    switch (state_) {
    case State::Start:
        state_ = c == ' '    ? State::Start
                 : isSign(c) ? State::Sign
                             : inMantissa(c, State::Digits, true);
        break;
    case State::Sign:
    case State::Digits:
        state_ = inMantissa(c, State::Digits, true);
        break;
    case State::Point:
    case State::Fraction:
        state_ = inMantissa(c, State::Fraction, false);
        break;
    case State::ExpMark:
        state_ = isSign(c) ? State::ExpSign : isDigit(c) ? State::ExpDigits : State::Dead;
        break;
    case State::ExpSign:
    case State::ExpDigits:
        state_ = isDigit(c) ? State::ExpDigits : State::Dead;
        break;
    case State::Dead:
        break;
    }
    return state_ == State::Digits || state_ == State::Point || state_ == State::Fraction ||
           state_ == State::ExpDigits;
}

std::optional<Extended> decimalToExtended(std::string_view text) {
    // A run of up to 19 digits fits a 64-bit integer, which the extended format holds exactly:
    // the common case of every evaluation, without the general conversion.
    if (!text.empty() && text.size() <= 19 &&
        text.find_first_not_of("0123456789") == std::string_view::npos) {
        uint64_t integer = 0;
        for (char c : text)
            integer = integer * 10 + static_cast<uint64_t>(c - '0');
        return static_cast<Extended>(integer);
    }
    const std::string terminated(text);
    const Extended value = strtold_l(terminated.c_str(), nullptr, classicLocale());
    // Below the smallest magnitude the conversion gives a denormal or 0, which is fine; only an
    // infinite result means the literal does not fit.
    if (std::isinf(value))
        return std::nullopt;
    return value;
}
