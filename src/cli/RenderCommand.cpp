// orvex-cli render TEXT -o FILE.png|FILE.svg [scene options]
//
// Paints the graph of the scene after start-up with the scene options set as the window's
// controls set them and then TEXT drawn, in one refresh tick, into a picture of the graph's size: a
// PNG through the window's own Qt canvas, so the pixels are the window's, or an SVG with one
// element per drawing operation. With --scale R the picture is the one the window shows on a
// screen of pixel ratio R, R times the size. Exit status: 0 written; 1 the equation was refused
// (code and reason on stderr, no file written); 2 a bad argument or an unknown picture type, with
// one line naming it; 3 the picture cannot be made or the file cannot be written, with one line
// naming it and why, and no partial file left. An equation that is accepted but fails when
// evaluated is drawn as the window draws it, without a surface.
//
// The painter is looked for only once the scene is ready, so that a bad argument or a refused
// equation ends without loading it.

#include "cli/CliArgs.h"
#include "cli/Commands.h"
#include "cli/PicturePainter.h"
#include "cli/SceneOptions.h"
#include "model/EquationEntry.h"
#include "model/SceneState.h"
#include "model/Startup.h"
#include "picture/PictureType.h"

#include <memory>
#include <optional>
#include <ostream>

namespace {

struct RenderRequest {
    std::string text;
    std::string output;
    SceneOptions options;
};

// Reads TEXT and -o FILE from the arguments that are not scene options; returns what is wrong,
// empty when all is good. Anything starting with "--" here is an unknown option, not an equation
// (no equation can start with two signs).
std::string parseRequest(const std::vector<std::string>& args, RenderRequest& request) {
    std::optional<std::string> text, output;
    for (size_t k = 0; k < args.size(); ++k) {
        const std::string& arg = args[k];
        if (arg == "-o") {
            if (k + 1 == args.size())
                return "-o needs a file name";
            output = args[++k];
        } else if (arg.rfind("--", 0) == 0) {
            return "unknown option '" + arg + "'";
        } else if (text) {
            return "unexpected argument '" + arg + "'";
        } else {
            text = arg;
        }
    }
    if (!text)
        return "expected the equation TEXT";
    if (!output)
        return "expected " + JoinPictureExtensions("-o FILE.", ", ", " or ");
    const std::optional<PictureType> type = PictureTypeOf(*output);
    if (!type)
        return "unknown picture type '" + *output + "': expected " +
               JoinPictureExtensions("FILE.", ", ", " or ");
    const SceneOptions& o = request.options;
    if (FormatOf(*type).needsPixels && o.width && (*o.width == 0 || *o.height == 0))
        return "a " + std::string(FormatOf(*type).name) + " picture needs a --size of at least 1x1";
    request.text = *text;
    request.output = *output;
    return {};
}

int cannotWrite(std::ostream& err, const std::string& output, const std::string& why) {
    err << "orvex-cli render: cannot write '" << output << "': " << why << "\n";
    return ExitIo;
}

} // namespace

int RunRender(const std::vector<std::string>& args, CliIo io) {
    const SceneOptionsParse parsed = ParseSceneOptions(args);
    if (!parsed.error.empty()) {
        io.err << parsed.error << "\n";
        return ExitUsage;
    }
    RenderRequest request;
    request.options = parsed.options;
    if (const std::string error = parseRequest(parsed.rest, request); !error.empty())
        return UsageError(io.err, "render", error);
    const auto scene = std::make_unique<SceneState>();
    StartUp(*scene);
    ApplySceneOptions(*scene, request.options);
    const std::string typed = ReadTextArg(request.text, io.in);
    if (!DrawEquation(*scene, typed))
        return ReportRefusal(io.err, "render", scene->Eq, typed);
    const PicturePainterLookup painter = FindPicturePainter();
    if (painter.write == nullptr)
        return cannotWrite(io.err, request.output, painter.whyNot);
    if (const auto failure = painter.write(*scene, request.output))
        return cannotWrite(io.err, request.output, *failure);
    return ExitOk;
}
