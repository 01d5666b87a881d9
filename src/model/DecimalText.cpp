/*
 * Turns number text into an Extended in two stages: a one-pass scanner checks the form and copies
 * the accepted characters, with the mark rewritten as a point, and decimalToExtended then converts
 * that copy. A text that fails the scan never reaches the conversion.
 */
#include "model/DecimalText.h"

#include "expr/NumberText.h"

#include <cctype>

namespace {

// Reads a plain decimal number from the whole text and writes it in the engine's notation, or
// returns false: [+-] digits [mark [digits]] | [+-] mark digits, then [eE [+-] digits].
class DecimalScanner {
public:
    DecimalScanner(const std::string& text, DecimalNotation notation)
        : text_(text), notation_(notation) {}

    bool scan(std::string& engineNotation) {
        skipBlanks();
        takeSign();
        const size_t whole = takeDigits();
        size_t fraction = 0;
        // Typed "-2,5e3" becomes "-2.5e3" here; in Script notation the comma ends the number and
        // the scan fails on what is left.
        if (pos_ < text_.size() && isMark(text_[pos_])) {
            out_ += '.';
            ++pos_;
            fraction = takeDigits();
        }
        // Digits may be missing on one side of the mark, as in "5." or ".5", but not on both.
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
        engineNotation = out_;
        // Leftover characters, such as the second mark in "1.2.3", make the scan fail although
        // engineNotation is already filled.
        return pos_ == text_.size();
    }

private:
    const std::string& text_;
    const DecimalNotation notation_;
    size_t pos_ = 0;
    std::string out_;

    bool isMark(char c) const {
        return c == '.' || (c == ',' && notation_ == DecimalNotation::Typed);
    }
    void skipBlanks() {
        if (notation_ != DecimalNotation::Typed)
            return;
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

} // namespace

std::optional<Extended> readDecimal(const std::string& text, DecimalNotation notation) {
    std::string engineNotation;
    if (!DecimalScanner(text, notation).scan(engineNotation))
        return std::nullopt;
    // The engine's conversion: "." whatever the process locale, nothing beyond the range.
    return decimalToExtended(engineNotation);
}

std::string CommaToPoint(std::string text) {
    // Later commas stay: "1,2,3" becomes "1.2,3".
    const size_t comma = text.find(',');
    if (comma != std::string::npos)
        text[comma] = '.';
    return text;
}
