#include "cli/CliArgs.h"

#include "cli/Commands.h"
#include "expr/NumberText.h"
#include "expr/TEq.h"

#include <istream>
#include <iterator>
#include <locale>
#include <ostream>
#include <sstream>

namespace {

std::string refusalReason(const TEq& eq) {
    if (!eq.Reason.empty())
        return eq.Reason;
    switch (eq.ErrCode) {
    case -1:
        return "the text is empty";
    case -3:
        return "more than 20 sub-expressions";
    default:
        return "syntax error";
    }
}

} // namespace

std::string ReadTextArg(const std::string& arg, std::istream& in) {
    if (arg != "-")
        return arg;
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

std::optional<Extended> ParseDecimal(const std::string& text) {
    // [+-] digits [. digits] [(e|E) [+-] digits], with at least one digit before the exponent.
    std::size_t i = 0;
    const auto sign = [&] {
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
    };
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i - start;
    };
    sign();
    std::size_t mantissaDigits = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissaDigits += digits();
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        sign();
        if (digits() == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    return DecimalToExtended(text);
}

std::string QuoteArg(const std::string& arg) {
    constexpr std::size_t longest = 40;
    if (arg.size() <= longest)
        return "'" + arg + "'";
    return "'" + arg.substr(0, longest - 3) + "...'";
}

std::string NotADecimal(const std::string& arg) {
    return QuoteArg(arg) + " is not a decimal number of the extended range";
}

int UsageError(std::ostream& err, const std::string& command, const std::string& message) {
    err << "orvex-cli " << command << ": " << message << "\n";
    return ExitUsage;
}

int ReportRefusal(std::ostream& err, const std::string& command, const TEq& eq) {
    err << "orvex-cli " << command << ": equation refused: code=" << eq.ErrCode
        << " reason=" << refusalReason(eq) << "\n";
    return ExitRefused;
}

std::string FormatFullPrecision(Extended v) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.precision(21);
    text << v;
    return text.str();
}
