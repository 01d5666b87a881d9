// orvex-cli render TEXT -o FILE.png|FILE.svg [scene options]
//
// Paints the graph of the scene after start-up with the scene options set as the window's
// controls set them and then TEXT drawn, in one refresh tick, into a picture of the graph's size: a
// PNG through the window's own Qt canvas, so the pixels are the window's, or an SVG with one
// element per drawing operation. With --scale R the picture is the one the window shows on a
// screen of pixel ratio R, R times the size. Exit status: ExitOk written; ExitRefused the
// equation was refused (code and reason on stderr, no file written); ExitUsage a bad argument or
// an unknown picture type, with one line naming it; ExitIo the picture cannot be made or the
// file cannot be written, with one line naming it and why, and no partial file left. An equation
// that is accepted but fails when evaluated is drawn as the window draws it, without a surface.
//
// The painter is looked for only once the scene is ready, so that a bad argument or a refused
// equation ends without loading it.

#include "cli/CliArgs.h"
#include "cli/Commands.h"
#include "cli/PicturePainter.h"
#include "cli/SceneCommand.h"
#include "picture/PictureType.h"

#include <ostream>

namespace {

// What is wrong with -o FILE, empty when all is good.
std::string checkOutput(const std::optional<std::string>& output, const SceneOptions& o) {
    if (!output)
        return "expected " + joinPictureExtensions("-o FILE.", ", ", " or ");
    const std::optional<PictureType> type = pictureTypeOf(*output);
    if (!type)
        return "unknown picture type '" + *output + "': expected " +
               joinPictureExtensions("FILE.", ", ", " or ");
    if (formatOf(*type).needsPixels && o.width && (*o.width == 0 || *o.height == 0))
        return "a " + std::string(formatOf(*type).name) + " picture needs a --size of at least 1x1";
    return {};
}

int cannotWrite(std::ostream& err, const std::string& output, const std::string& why) {
    err << "orvex-cli render: cannot write '" << output << "': " << why << "\n";
    return ExitIo;
}

} // namespace

int runRender(const std::vector<std::string>& args, CliIo io) {
    std::optional<std::string> output;
    const std::optional<SceneRequest> request =
        readSceneRequest("render", args, {{"-o", &output, "-o needs a file name"}}, io.err);
    if (!request)
        return ExitUsage;
    if (const std::string error = checkOutput(output, request->options); !error.empty())
        return usageError(io.err, "render", error);
    const auto scene = drawRequestedScene("render", *request, io);
    if (!scene)
        return ExitRefused;
    const PicturePainterLookup painter = findPicturePainter();
    if (painter.write == nullptr)
        return cannotWrite(io.err, *output, painter.whyNot);
    if (const auto failure = painter.write(*scene, *output))
        return cannotWrite(io.err, *output, *failure);
    return ExitOk;
}
