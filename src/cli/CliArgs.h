#pragma once

#include "expr/Extended.h"
#include "expr/MathRules.h"
#include "model/QuotedArg.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

class TEq;

// Helpers shared by the commands of orvex-cli.

// The decimal mark of every number orvex-cli reads or writes, in its output and in its pictures,
// whatever the locale, so that scripts can read them.
inline constexpr char CliSeparator = '.';

// The TEXT argument of a command: the argument itself, or for "-" everything on standard input
// with one final newline dropped (texts longer than the argument limit come that way).
[[nodiscard]] std::string readTextArg(const std::string& arg, std::istream& in);

// Given before TEXT, makes the equation follow strict mathematics.
inline constexpr const char* StrictFlag = "--strict";

// The arguments of a command that takes TEXT first, with the strict flag in front of it taken out,
// and the rules it asks for.
struct RulesAndArgs {
    MathRules rules = MathRules::Standard;
    std::vector<std::string> args;
};
[[nodiscard]] RulesAndArgs takeLeadingStrict(const std::vector<std::string>& args);

// The message for an argument that is not a decimal number in script notation.
[[nodiscard]] std::string notADecimal(const std::string& arg);

// Writes "orvex-cli <command>: <message>" on one line and returns ExitUsage.
int usageError(std::ostream& err, const std::string& command, const std::string& message);

// Writes why the equation object refused the typed text, "orvex-cli <command>: equation refused:
// code=<ErrCode> reason=<reason>", the reason naming the column of the fault where it has one
// ("syntax error at column 3"), and returns ExitRefused.
int reportRefusal(std::ostream& err, const std::string& command, const TEq& eq,
                  const std::string& typed);

// A value as "%.21Lg" writes it, with "." whatever the locale.
[[nodiscard]] std::string formatFullPrecision(Extended v);
