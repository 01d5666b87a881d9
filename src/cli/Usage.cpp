#include "cli/Usage.h"

#include "cli/CliArgs.h"
#include "cli/Commands.h"
#include "cli/SceneOptions.h"
#include "model/FormatValue.h"
#include "model/Startup.h"

#include <iomanip>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int OptionColumn = 28;

std::string triple(const TVector& v) {
    return FormatValue(v.x, CliSeparator) + "," + FormatValue(v.y, CliSeparator) + "," +
           FormatValue(v.z, CliSeparator);
}

// One value when both drawing modes have the same, otherwise both, named.
std::string perMode(const std::string& render, const std::string& wireframe) {
    if (render == wireframe)
        return render;
    return render + " in render drawing, " + wireframe + " in wireframe";
}

std::string shown(bool isShown) {
    return isShown ? "shown" : "hidden";
}

std::vector<std::pair<std::string, std::string>> sceneOptionRows(const SceneState& s) {
    const ModeOptions& rr = s.Options.rr;
    const ModeOptions& wf = s.Options.wf;
    const std::string side = std::to_string(MaxImageSide);
    return {
        {"--size WxH", "graph image, sides 0 to " + side + " (default " +
                           std::to_string(s.GraphWidth) + "x" + std::to_string(s.GraphHeight) +
                           ")"},
        {"--scale R", "screen's pixel ratio, " + FormatValue(MinPixelRatio, CliSeparator) + " to " +
                          FormatValue(MaxPixelRatio, CliSeparator) +
                          ": the window's picture there, R times the size (default " +
                          FormatValue(s.PixelRatio, CliSeparator) + ")"},
        {"--mode render|scale|center",
         "item chosen in the left strip (default: the Scale item selected, render drawing)"},
        {"--view xy|yz|xz", "preset view of the right strip (default " + ViewName(StartView) + ")"},
        {"--tilt DEG",
         "view angle in whole degrees, not with --view (default " + std::to_string(s.Tilt) + ")"},
        {"--turn DEG",
         "view angle in whole degrees, not with --view (default " + std::to_string(s.Turn) + ")"},
        {"--center X,Y,Z", "center of the definition set (default " + triple(s.Center) + ")"},
        {"--radius X,Y,Z",
         "radius of the definition set, no 0 (default " + triple(s.RestRadius) + ")"},
        {"--density N", "grid of the drawn mode, " + std::to_string(MinGridDensity) + " to " +
                            std::to_string(MaxGridDensity) + " (default " +
                            perMode(std::to_string(rr.GrdDns), std::to_string(wf.GrdDns)) + ")"},
        {"--base-size N",
         "base size of the drawn mode, 0 to " + std::to_string(MaxBaseSize) + " (default " +
             perMode(std::to_string(rr.BaseSize), std::to_string(wf.BaseSize)) + ")"},
        {"--color-sign", "colour by the sign of z (default " +
                             perMode(rr.ColDifVal ? "on" : "off", wf.ColDifVal ? "on" : "off") +
                             ")"},
        {"--hide-positive",
         "hide where z > 0 (default " + perMode(shown(rr.ShwPosVal), shown(wf.ShwPosVal)) + ")"},
        {"--hide-negative",
         "hide where z < 0 (default " + perMode(shown(rr.ShwNegVal), shown(wf.ShwNegVal)) + ")"},
        {"--hide-defset", "hide the definition set (default " +
                              perMode(shown(rr.ShwDefSet), shown(wf.ShwDefSet)) + ")"},
        {"--no-range-box",
         "hide the wireframe's range box (default " + shown(s.Options.wfShwRngBox) + ")"},
        {"--axes-in-list", "axes sorted among the cells, not on top (default " +
                               std::string(s.Options.BasAllVis ? "on top" : "among the cells") +
                               ")"},
    };
}

void printCommands(std::ostream& out) {
    out << "usage: orvex-cli COMMAND ARGS\n";
    for (const Command& c : AllCommands())
        out << "  orvex-cli " << c.usage << "\n";
    out << "  orvex-cli --help | -h | help\n"
        << "TEXT given as - is read from standard input.\n";
}

void printSceneOptions(std::ostream& out) {
    const auto scene = std::make_unique<SceneState>();
    StartUp(*scene);
    out << "\nScene options of integrate and render (each default is the state right after "
           "start-up):\n";
    for (const auto& [option, text] : sceneOptionRows(*scene))
        out << "  " << std::left << std::setw(OptionColumn) << option << text << "\n";
}

void printExitStatuses(std::ostream& out) {
    out << "\nExit status:\n"
        << "  " << ExitOk << "  success\n"
        << "  " << ExitRefused << "  the equation was refused (its code and reason on stderr)\n"
        << "  " << ExitUsage << "  a usage error (the bad argument named on stderr)\n"
        << "  " << ExitIo << "  an output file could not be written (named on stderr)\n";
}

} // namespace

void PrintUsage(std::ostream& out) {
    printCommands(out);
    printSceneOptions(out);
    printExitStatuses(out);
}
