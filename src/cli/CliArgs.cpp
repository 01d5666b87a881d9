/*
 * Turns raw arguments into engine text and formats the commands' messages and numbers. For relaxed
 * reading, takeRelaxedFlag() has to strip the flag before the text is taken by position;
 * textToRead() then picks the typed text or its rewrite. The two reporting functions write to err
 * and hand back the exit status, so a caller can return their result directly.
 */
#include "cli/CliArgs.h"

#include "cli/Commands.h"
#include "expr/FaultWords.h"
#include "expr/Relaxed.h"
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
    // Just one newline goes: "x+y\n\n" keeps its first, and an empty input stays empty.
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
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
        << " reason=" << refusalMessage(typed) << "\n";
    if (const std::optional<std::string> rewrite = suggestRewrite(typed))
        err << "orvex-cli " << command << ": did you mean: " << *rewrite << "\n";
    return ExitRefused;
}

bool takeRelaxedFlag(std::vector<std::string>& args) {
    // Only the front is looked at; the flag further on stays an ordinary argument.
    if (args.empty() || args.front() != RelaxedFlag)
        return false;
    args.erase(args.begin());
    return true;
}

std::string textToRead(const std::string& typed, bool relaxed, const std::string& command,
                       std::ostream& err) {
    const std::optional<std::string> rewrite = relaxed ? suggestRewrite(typed) : std::nullopt;
    if (!rewrite)
        return typed;
    err << "orvex-cli " << command << ": relaxed reading: " << *rewrite << "\n";
    return *rewrite;
}

std::string formatFullPrecision(Extended v) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    // 21 significant digits are enough to tell any two values with a 64-bit significand apart.
    text.precision(21);
    text << v;
    return text.str();
}
