/*
 * Turns typed number text into an extended value in two stages. A scanner walks the text once and
 * copies what it accepts into a second string, with either decimal mark written as a point. The C
 * library then converts that string under a fixed C locale, so the result is only checked for
 * overflow.
 */
#include "MainUnit/DecimalText.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace {

// Reads the plain decimal number that starts at text[pos], in the C locale's notation, or
// returns false: [+-] digits [mark [digits]] | [+-] mark digits, then [eE [+-] digits].
class DecimalScanner {
public:
    explicit DecimalScanner(const std::string& text) : text_(text) {}

    bool scan(std::string& cNotation) {
        skipBlanks();
        takeSign();
        const size_t whole = takeDigits();
        size_t fraction = 0;
        if (pos_ < text_.size() && (text_[pos_] == '.' || text_[pos_] == ',')) {
            out_ += '.';
            ++pos_;
            fraction = takeDigits();
        }
        // A lone sign or mark has no digits and is refused, while "5." and ",5" pass.
        if (whole + fraction == 0)
            return false;
        if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
            out_ += 'e';
            ++pos_;
            takeSign();
            if (takeDigits() == 0)
                return false;
        }
        skipBlanks();
        cNotation = out_;
        // Leftover characters refuse the text: "1,5,2" stops at its second mark, with pos_ at 3 of
        // 5.
        return pos_ == text_.size();
    }

private:
    const std::string& text_;
    size_t pos_ = 0;
    std::string out_;

    void skipBlanks() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_])))
            ++pos_;
    }
    void takeSign() {
        if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-'))
            out_ += text_[pos_++];
    }
    size_t takeDigits() {
        const size_t start = pos_;
        while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_])))
            out_ += text_[pos_++];
        return pos_ - start;
    }
};

// The C locale, so that the process locale's decimal mark does not matter.
locale_t cLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

} // namespace

std::optional<Extended> ReadDecimal(const std::string& text) {
    std::string cNotation;
    if (!DecimalScanner(text).scan(cNotation))
        return std::nullopt;
    // A successful conversion does not reset errno, so an earlier ERANGE would linger.
    errno = 0;
    const Extended value = strtold_l(cNotation.c_str(), nullptr, cLocale());
    // ERANGE can also report underflow; the infinity test refuses 1e5000 but lets 1e-5000 through
    // as zero or close to it.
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
