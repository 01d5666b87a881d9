// orvex-cli integrate TEXT [scene options]
//
// Prints the caption the hidden integration button writes: the render grid summed as a rough
// double integral, with "." as the decimal mark. The scene is the one after start-up with the
// scene options set as the window's controls set them and then TEXT drawn, so the render grid
// always holds TEXT over the definition set and density given. Exit status: 0 printed; 1 the
// equation was refused (code and reason on stderr); 2 a bad argument, named on one line.

#include "cli/CliArgs.h"
#include "cli/Commands.h"
#include "cli/SceneOptions.h"
#include "model/EquationEntry.h"
#include "model/Integration.h"
#include "model/SceneState.h"
#include "model/Startup.h"

#include <memory>
#include <optional>
#include <ostream>

namespace {

constexpr char Separator = '.';

// TEXT is the one argument that is not a scene option. Anything else starting with "--" is an
// unknown option, since no equation starts with two signs.
std::string readText(const std::vector<std::string>& rest, std::optional<std::string>& text) {
    for (const std::string& arg : rest) {
        if (arg.rfind("--", 0) == 0)
            return "unknown option '" + arg + "'";
        if (text)
            return "unexpected argument '" + arg + "'";
        text = arg;
    }
    return text ? std::string() : "expected the equation TEXT";
}

} // namespace

int RunIntegrate(const std::vector<std::string>& args, CliIo io) {
    const SceneOptionsParse parsed = ParseSceneOptions(args);
    if (!parsed.error.empty()) {
        io.err << parsed.error << "\n";
        return ExitUsage;
    }
    std::optional<std::string> text;
    if (const std::string error = readText(parsed.rest, text); !error.empty())
        return UsageError(io.err, "integrate", error);

    const auto scene = std::make_unique<SceneState>();
    StartUp(*scene);
    ApplySceneOptions(*scene, parsed.options);
    const std::string typed = ReadTextArg(*text, io.in);
    if (!DrawEquation(*scene, typed))
        return ReportRefusal(io.err, "integrate", scene->Eq, typed);
    io.out << IntegrationCaption(*scene, Separator) << "\n";
    return ExitOk;
}
