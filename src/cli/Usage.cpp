#include "cli/Usage.h"

#include "cli/CliArgs.h"
#include "cli/Commands.h"
#include "cli/SceneOptions.h"
#include "model/DisplayOptionTable.h"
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

// The value of a display option as the usage names it.
std::string valueText(const DisplayFlag& flag, const DisplayOption& row, const SceneState& s) {
    const int32_t value = row.Get(s.Options);
    if (row.Kind == OptionKind::Number)
        return std::to_string(value);
    if (row.Kind == OptionKind::Choice)
        return row.Choices[size_t(value)];
    return value ? flag.On : flag.Off;
}

// The flag as the usage shows it: a number's with N, a choice's with its names.
std::string flagUsage(const DisplayFlag& flag, const DisplayOption& row) {
    if (row.Kind == OptionKind::Number)
        return flag.Name + " N";
    if (row.Kind == OptionKind::Box)
        return flag.Name;
    std::string names;
    for (const std::string& name : row.Choices)
        names += (names.empty() ? "" : "|") + name;
    return flag.Name + " " + names;
}

// A number's bounds and every default of the options that the flag sets, render first.
std::pair<std::string, std::string> displayFlagRow(const DisplayFlag& flag, const SceneState& s) {
    const std::vector<const DisplayOption*> rows = optionsOfFlag(flag.Name);
    const DisplayOption& first = *rows.front();
    std::string text = flag.Help;
    if (first.Kind == OptionKind::Number)
        text +=
            ", " + std::to_string(first.Bounds.Low) + " to " + std::to_string(first.Bounds.High);
    text +=
        " (default " + perMode(valueText(flag, first, s), valueText(flag, *rows.back(), s)) + ")";
    return {flagUsage(flag, first), text};
}

std::vector<std::pair<std::string, std::string>> sceneOptionRows(const SceneState& s) {
    const std::string side = std::to_string(MaxImageSide);
    std::vector<std::pair<std::string, std::string>> rows = {
        {"--size WxH", "graph image, sides 0 to " + side + ", at least 1x1 for PNG (default " +
                           std::to_string(s.GraphWidth) + "x" + std::to_string(s.GraphHeight) +
                           ")"},
        {"--scale R", "screen's pixel ratio, " + FormatValue(MinPixelRatio, CliSeparator) + " to " +
                          FormatValue(MaxPixelRatio, CliSeparator) +
                          ": the window's picture there, R times the size (default " +
                          FormatValue(s.PixelRatio, CliSeparator) + ")"},
        {"--mode render|scale|center",
         "item chosen in the left strip (default: the Scale item selected, render drawing)"},
        {"--view xy|yz|xz|oblique",
         "preset view of the right strip, oblique from 30 degrees above (default " +
             viewName(StartView) + ")"},
        {"--tilt DEG",
         "view angle in whole degrees, not with --view (default " + std::to_string(s.Tilt) + ")"},
        {"--turn DEG",
         "view angle in whole degrees, not with --view (default " + std::to_string(s.Turn) + ")"},
        {"--center X,Y,Z", "center of the definition set (default " + triple(s.Center) + ")"},
        {"--radius X,Y,Z",
         "radius of the definition set, no 0 (default " + triple(s.RestRadius) + ")"},
        {"--range X0:X1,Y0:Y1,Z0:Z1",
         "the definition set as ranges, not with --center or --radius; an empty part keeps its "
         "axis (default -1:1,-1:1,-1:1)"},
        {"--fit-z", "z center and radius fitted to the surface's finite values (default off)"},
        {"--fit", "zoom the picture so that the range box fills the graph (default off)"},
    };
    for (const DisplayFlag& flag : displayFlags())
        rows.push_back(displayFlagRow(flag, s));
    return rows;
}

void printCommands(std::ostream& out) {
    out << "usage: orvex-cli COMMAND ARGS\n";
    for (const Command& c : allCommands())
        out << "  orvex-cli " << c.usage << "\n";
    out << "  orvex-cli --help | -h | help\n"
        << "TEXT given as - is read from standard input; after --, the next argument is TEXT\n"
        << "even when it begins with -.\n"
        << RelaxedFlag
        << " before TEXT: a refused TEXT is read as the rewrite suggested for it, named on "
           "stderr.\n"
        << "--strict before TEXT: strict mathematics, where sqrt of a negative number, 0^a for\n"
        << "  a < 0, atanh(1) and atanh(-1) have no value, and e and rad take their\n"
        << "  full-precision values (default: the language's own rules).\n";
}

void printSceneOptions(std::ostream& out) {
    const auto scene = std::make_unique<SceneState>();
    startUp(*scene);
    out << "\nScene options of integrate and render (each default is the state right after "
           "start-up):\n";
    for (const auto& [option, text] : sceneOptionRows(*scene))
        out << "  " << std::left << std::setw(OptionColumn) << option
            << (option.size() < OptionColumn ? "" : " ") << text << "\n";
}

void printExitStatuses(std::ostream& out) {
    out << "\nExit status:\n"
        << "  " << ExitOk << "  success\n"
        << "  " << ExitRefused << "  the equation was refused (its code and reason on stderr)\n"
        << "  " << ExitUsage << "  a usage error (the bad argument named on stderr)\n"
        << "  " << ExitIo << "  an output file could not be written (named on stderr)\n";
}

} // namespace

void printUsage(std::ostream& out) {
    printCommands(out);
    printSceneOptions(out);
    printExitStatuses(out);
}
