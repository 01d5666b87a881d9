/*
 * Builds the value digit by digit, "30" as 3 and then 3 * 10 + 0, and checks the bounds after the
 * last one.
 */
#include "model/DigitField.h"

std::optional<int> readDigitField(std::string_view text, int low, int high) {
    if (text.empty())
        return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < low || value > high)
        return std::nullopt;
    return value;
}
