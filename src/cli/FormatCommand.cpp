/*
 * Reads one number and an optional separator in either order, and prints nothing on standard
 * output until every argument has passed. The separator changes the output alone; the number is
 * read in script notation whatever it is.
 */
#include "cli/CliArgs.h"
#include "cli/Commands.h"
#include "model/DecimalText.h"
#include "model/FormatValue.h"

#include <optional>
#include <ostream>

// format V [--separator C]: the number as the window shows it.
int runFormat(const std::vector<std::string>& args, CliIo io) {
    std::optional<std::string> number;
    char separator = CliSeparator;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--separator") {
            if (i + 1 == args.size())
                return usageError(io.err, "format", "'--separator' needs a character");
            // Stepping past the flag keeps its character from being read as V. size() counts
            // bytes, so a mark of several bytes is refused.
            if (args[++i].size() != 1)
                return usageError(io.err, "format", quoteArg(args[i]) + " is not one character");
            separator = args[i][0];
        } else if (args[i].rfind("--", 0) == 0) {
            // A single dash does not lead here, so "-5" can be the number.
            return usageError(io.err, "format", "unknown option " + quoteArg(args[i]));
        } else if (number) {
            return usageError(io.err, "format", "unexpected argument " + quoteArg(args[i]));
        } else {
            number = args[i];
        }
    }
    if (!number)
        return usageError(io.err, "format", "expected V");
    const auto value = readDecimal(*number, DecimalNotation::Script);
    if (!value)
        return usageError(io.err, "format", notADecimal(*number));
    io.out << FormatValue(*value, separator) << "\n";
    return ExitOk;
}
