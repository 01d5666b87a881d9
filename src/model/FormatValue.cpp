#include "model/FormatValue.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int significantDigits = 4;

// The decimal digits of |v| (first one not 0) and the exponent E with |v| = 0.d1d2... * 10^E.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// Every digit of the exact decimal expansion of a finite, non-zero |v|. A binary fraction ends
// after as many decimal places as it has binary ones, so asking printf for that many digits
// leaves it nothing to round, and the rounding below sees the true digits.
Decimal exactDigits(Extended v) {
    int binaryExponent = 0;
    std::frexp(v, &binaryExponent);
    // |v| = m * 2^k with an integer m below 2^64. m * 5^-k (k < 0) or m * 2^k has at most 20
    // digits plus 0.7 per negative and 0.31 per positive power of two.
    const int k = binaryExponent - 64;
    const int precision = 24 + (k < 0 ? -k * 7 / 10 + 1 : k * 31 / 100 + 1);
    std::vector<char> buffer(static_cast<std::size_t>(precision) + 32);
    std::snprintf(buffer.data(), buffer.size(), "%.*Le", precision, std::fabs(v));

    // "d.ddd...e[+-]X": |v| = d.ddd * 10^X = 0.dddd * 10^(X+1).
    Decimal decimal;
    const std::string text(buffer.data());
    const std::size_t mark = text.find('e');
    for (std::size_t i = 0; i < mark; ++i)
        if (text[i] >= '0' && text[i] <= '9')
            decimal.digits += text[i];
    decimal.exponent = std::stoi(text.substr(mark + 1)) + 1;
    return decimal;
}

// Rounds to four significant digits, a fifth digit of 5 or more rounding up, and drops the
// trailing zeros.
Decimal roundToSignificant(Decimal decimal) {
    const bool up =
        decimal.digits.size() > significantDigits && decimal.digits[significantDigits] >= '5';
    decimal.digits.resize(significantDigits, '0');
    if (up) {
        int i = significantDigits - 1;
        while (i >= 0 && decimal.digits[static_cast<std::size_t>(i)] == '9')
            decimal.digits[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++decimal.digits[static_cast<std::size_t>(i)];
        } else { // 9999|5 becomes 1000 one decade up
            decimal.digits.insert(decimal.digits.begin(), '1');
            decimal.digits.pop_back();
            ++decimal.exponent;
        }
    }
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0')
        decimal.digits.pop_back();
    return decimal;
}

std::string fixedNotation(const Decimal& d, char separator) {
    if (d.exponent <= 0)
        return std::string("0") + separator +
               std::string(static_cast<std::size_t>(-d.exponent), '0') + d.digits;
    const std::size_t whole = static_cast<std::size_t>(d.exponent);
    if (d.digits.size() <= whole)
        return d.digits + std::string(whole - d.digits.size(), '0');
    return d.digits.substr(0, whole) + separator + d.digits.substr(whole);
}

std::string scientificNotation(const Decimal& d, char separator) {
    std::string text(1, d.digits[0]);
    if (d.digits.size() > 1)
        text += separator + d.digits.substr(1);
    return text + "E" + std::to_string(d.exponent - 1);
}

} // namespace

std::string FormatValue(Extended v, char separator) {
    const std::string sign = std::signbit(v) ? "-" : "";
    if (std::isinf(v))
        return sign + "INF";
    if (std::isnan(v))
        return sign + "NAN";
    if (v == 0)
        return "0";
    const Decimal d = roundToSignificant(exactDigits(v));
    if (d.exponent >= -3 && d.exponent <= 4)
        return sign + fixedNotation(d, separator);
    return sign + scientificNotation(d, separator);
}
