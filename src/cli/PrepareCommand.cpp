#include "cli/CliArgs.h"
#include "cli/Commands.h"
#include "expr/TEq.h"

#include <ostream>

// prepare TEXT: the code of SetText and the text the equation object holds afterwards.
int RunPrepare(const std::vector<std::string>& args, CliIo io) {
    if (args.empty())
        return UsageError(io.err, "prepare", "expected TEXT");
    if (args.size() > 1)
        return UsageError(io.err, "prepare", "unexpected argument " + QuoteArg(args[1]));

    TEq eq = SurfaceEquation();
    const std::string typed = ReadTextArg(args[0], io.in);
    eq.SetText(typed);
    io.out << "code=" << eq.ErrCode << "\ntext=" << eq.Text << "\n";
    if (eq.Error)
        return ReportRefusal(io.err, "prepare", eq, typed);
    return ExitOk;
}
