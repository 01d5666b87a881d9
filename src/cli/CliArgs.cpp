#include "cli/CliArgs.h"

#include "cli/Commands.h"
#include "expr/FaultPlace.h"
#include "expr/TEq.h"

#include <istream>
#include <iterator>
#include <locale>
#include <ostream>
#include <sstream>

std::string readTextArg(const std::string& arg, std::istream& in) {
    if (arg != "-")
        return arg;
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

RulesAndArgs takeLeadingStrict(const std::vector<std::string>& args) {
    const bool strict = !args.empty() && args.front() == StrictFlag;
    return {strict ? MathRules::Strict : MathRules::Standard,
            std::vector<std::string>(args.begin() + (strict ? 1 : 0), args.end())};
}

std::string notADecimal(const std::string& arg) {
    return quoteArg(arg) + " is not a decimal number of the extended range";
}

int usageError(std::ostream& err, const std::string& command, const std::string& message) {
    err << "orvex-cli " << command << ": " << message << "\n";
    return ExitUsage;
}

int reportRefusal(std::ostream& err, const std::string& command, const TEq& eq,
                  const std::string& typed) {
    err << "orvex-cli " << command << ": equation refused: code=" << eq.ErrCode
        << " reason=" << describeFault(locateFault(typed)) << "\n";
    return ExitRefused;
}

std::string formatFullPrecision(Extended v) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.precision(21);
    text << v;
    return text.str();
}
