#pragma once

#include "expr/Extended.h"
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

// The message for an argument that is not a decimal number in script notation.
[[nodiscard]] std::string notADecimal(const std::string& arg);

// Writes "orvex-cli <command>: <message>" on one line and returns ExitUsage.
int usageError(std::ostream& err, const std::string& command, const std::string& message);

// Writes why the equation object refused the typed text, "orvex-cli <command>: equation refused:
// code=<ErrCode> reason=<reason>", the reason naming the column of the fault where it has one
// and saying what is wrong ("syntax error at column 3: '*' follows '+' with no operand between
// them"), then "orvex-cli <command>: did you mean: <rewrite>" where relaxed reading has one, and
// returns ExitRefused.
int reportRefusal(std::ostream& err, const std::string& command, const TEq& eq,
                  const std::string& typed);

// The flag that, given before TEXT, has a refused TEXT read as the rewrite that relaxed reading
// suggests.
inline constexpr const char* RelaxedFlag = "--relaxed";

// Takes RelaxedFlag from the front of the arguments of a command whose first argument is TEXT;
// returns whether it was there.
bool takeRelaxedFlag(std::vector<std::string>& args);

// The text the engine is given: the typed text, or under relaxed reading the accepted rewrite of
// a refused one, which is then said on err ("orvex-cli <command>: relaxed reading: <rewrite>").
[[nodiscard]] std::string textToRead(const std::string& typed, bool relaxed,
                                     const std::string& command, std::ostream& err);

// A value as "%.21Lg" writes it, with "." whatever the locale.
[[nodiscard]] std::string formatFullPrecision(Extended v);
