#include "cli/CliArgs.h"
#include "cli/Commands.h"
#include "model/DecimalText.h"
#include "model/FormatValue.h"

#include <optional>
#include <ostream>

// format V [--separator C]: the number as the window shows it.
int RunFormat(const std::vector<std::string>& args, CliIo io) {
    std::optional<std::string> number;
    char separator = CliSeparator;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--separator") {
            if (i + 1 == args.size())
                return UsageError(io.err, "format", "'--separator' needs a character");
            if (args[++i].size() != 1)
                return UsageError(io.err, "format", QuoteArg(args[i]) + " is not one character");
            separator = args[i][0];
        } else if (args[i].rfind("--", 0) == 0) {
            return UsageError(io.err, "format", "unknown option " + QuoteArg(args[i]));
        } else if (number) {
            return UsageError(io.err, "format", "unexpected argument " + QuoteArg(args[i]));
        } else {
            number = args[i];
        }
    }
    if (!number)
        return UsageError(io.err, "format", "expected V");
    const auto value = ReadDecimal(*number, DecimalNotation::Script);
    if (!value)
        return UsageError(io.err, "format", NotADecimal(*number));
    io.out << FormatValue(*value, separator) << "\n";
    return ExitOk;
}
