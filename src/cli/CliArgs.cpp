#include "cli/CliArgs.h"

#include "cli/Commands.h"
#include "expr/NumberText.h"
#include "expr/TEq.h"

#include <istream>
#include <iterator>
#include <locale>
#include <ostream>
#include <regex>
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
    static const std::regex decimal(R"([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
    if (!std::regex_match(text, decimal))
        return std::nullopt;
    return DecimalToExtended(text);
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
