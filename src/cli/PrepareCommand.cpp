#include "cli/CliArgs.h"
#include "cli/Commands.h"
#include "expr/TEq.h"

#include <ostream>

// prepare [--relaxed] TEXT: the code of SetText and the text the equation object holds afterwards.
int runPrepare(const std::vector<std::string>& given, CliIo io) {
    std::vector<std::string> args = given;
    const bool relaxed = takeRelaxedFlag(args);
    if (args.empty())
        return usageError(io.err, "prepare", "expected TEXT");
    if (args.size() > 1)
        return usageError(io.err, "prepare", "unexpected argument " + quoteArg(args[1]));

    TEq eq = surfaceEquation();
    const std::string typed = readTextArg(args[0], io.in);
    eq.SetText(textToRead(typed, relaxed, "prepare", io.err));
    io.out << "code=" << eq.ErrCode << "\ntext=" << eq.Text << "\n";
    if (eq.Error)
        return reportRefusal(io.err, "prepare", eq, typed);
    return ExitOk;
}
