#include "cli/CliArgs.h"
#include "cli/Commands.h"
#include "expr/TEq.h"
#include "model/DecimalText.h"

#include <ostream>

// eval [--relaxed] TEXT X1 Y1 [X2 Y2 ...]: one SetText, then one evaluation per pair of values.
int runEval(const std::vector<std::string>& given, CliIo io) {
    std::vector<std::string> args = given;
    const bool relaxed = takeRelaxedFlag(args);
    if (args.size() < 3)
        return usageError(io.err, "eval", "expected TEXT X1 Y1 [X2 Y2 ...]");
    if (args.size() % 2 == 0)
        return usageError(io.err, "eval", quoteArg(args.back()) + " has no Y to go with it");
    // Every number is read before anything is printed, so a bad one leaves no partial output.
    std::vector<Extended> values;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const auto value = readDecimal(args[i], DecimalNotation::Script);
        if (!value)
            return usageError(io.err, "eval", notADecimal(args[i]));
        values.push_back(*value);
    }

    TEq eq = surfaceEquation();
    const std::string typed = readTextArg(args[0], io.in);
    eq.SetText(textToRead(typed, relaxed, "eval", io.err));
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
        eq.SetArg(0, values[i]);
        eq.SetArg(1, values[i + 1]);
        const Extended z = eq.Evaluate();
        io.out << "value=" << formatFullPrecision(z) << " warn=" << eq.WarnCode
               << " err=" << eq.ErrCode << "\n";
    }
    // Only a refused text fails the command; a warning is a result like any other.
    if (eq.Error && eq.ErrCode != ExprCode::EvaluationFailed)
        return reportRefusal(io.err, "eval", eq, typed);
    return ExitOk;
}
