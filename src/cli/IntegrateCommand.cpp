// orvex-cli integrate TEXT [scene options]
//
// Prints the caption the hidden integration button writes: the render grid summed as a rough
// double integral, with "." as the decimal mark. The scene is the one after start-up with the
// scene options set as the window's controls set them and then TEXT drawn, so the render grid
// always holds TEXT over the definition set and density given. Exit status: ExitOk printed,
// ExitRefused the equation was refused (code and reason on stderr), ExitUsage a bad argument,
// named on one line.

#include "cli/CliArgs.h"
#include "cli/Commands.h"
#include "cli/SceneCommand.h"
#include "model/Integration.h"

#include <ostream>

int runIntegrate(const std::vector<std::string>& args, CliIo io) {
    const std::optional<SceneRequest> request = readSceneRequest("integrate", args, {}, io.err);
    if (!request)
        return ExitUsage;
    const auto scene = drawRequestedScene("integrate", *request, io);
    if (!scene)
        return ExitRefused;
    io.out << integrationCaption(*scene, CliSeparator) << "\n";
    return ExitOk;
}
