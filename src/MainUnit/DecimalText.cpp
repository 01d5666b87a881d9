#include "MainUnit/DecimalText.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <regex>

namespace {

const std::regex& plainDecimal() {
    static const std::regex pattern(R"(\s*[+-]?(\d+([.,]\d*)?|[.,]\d+)([eE][+-]?\d+)?\s*)");
    return pattern;
}

// The C locale, so that the process locale's decimal mark does not matter.
locale_t cLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

} // namespace

std::optional<Extended> ReadDecimal(const std::string& text) {
    if (!std::regex_match(text, plainDecimal()))
        return std::nullopt;
    std::string cText = text;
    const size_t comma = cText.find(',');
    if (comma != std::string::npos)
        cText[comma] = '.';
    errno = 0;
    const Extended value = strtold_l(cText.c_str(), nullptr, cLocale());
    if (errno == ERANGE && std::isinf(value))
        return std::nullopt;
    return value;
}

std::string CommaToPoint(std::string text) {
    const size_t comma = text.find(',');
    if (comma != std::string::npos)
        text[comma] = '.';
    return text;
}
