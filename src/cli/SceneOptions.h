#pragma once

#include "Vecs/Vecs.h"
#include "iMenus/MenuItems.h"
#include "model/PageCommands.h"
#include "model/SceneState.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The largest side of the graph image that --size accepts, also after --scale.
inline constexpr int32_t MaxImageSide = 8192;

// Before an argument, makes it the equation TEXT even when it begins with "-".
inline constexpr const char* EndOfOptions = "--";
// The pixel ratios that --scale accepts.
inline constexpr double MinPixelRatio = 1;
inline constexpr double MaxPixelRatio = 4;

// The name of a preset view as --view takes it.
[[nodiscard]] std::string viewName(PresetView view);

// The scene options shared by the commands that build a scene. Anything left unset keeps the
// state right after start-up.
struct SceneOptions {
    std::optional<int32_t> width, height;  // --size WxH, the graph image
    std::optional<double> scale;           // --scale R, the screen's pixel ratio
    std::optional<SideItem> mode;          // --mode: render, scale or center
    std::optional<PresetView> view;        // --view: xy, yz, xz or oblique
    std::optional<int32_t> tilt, turn;     // --tilt, --turn, in degrees
    std::optional<TVector> center, radius; // --center, --radius X,Y,Z
    // The display options' flags given (displayFlags), each with the value it gives its option:
    // the number after it, a choice's index, or 1 or 0 for a switch.
    std::map<std::string, int32_t> display;
    bool fit = false;  // --fit: the picture zoomed so that the range box fills the graph
    bool fitZ = false; // --fit-z: the z range fitted to the surface's values
    // --range X0:X1,Y0:Y1,Z0:Z1 as the Views page's fields: an axis left empty keeps its values.
    std::optional<DefinitionSetEntry> range;
};

struct SceneOptionsParse {
    SceneOptions options;
    // The arguments that are not scene options, in their order, for the command to read.
    std::vector<std::string> rest;
    // Empty when every scene option was good; otherwise one line naming the bad argument.
    std::string error;
};

// Picks the scene options out of a command's arguments. An option's value is always the next
// argument, even when it starts with "-". The last of repeated options wins.
[[nodiscard]] SceneOptionsParse parseSceneOptions(const std::vector<std::string>& args);

// Applies the options to a scene in its start-up state through the scene's commands, in the order
// a user would: the graph size as a resize (on a screen of the pixel ratio of --scale), the
// display options, density and base size as the Visuals page's Update (for the mode that --mode
// draws), the view as the right strip or a turn to the angles, center and radius as the Views
// page's Update, and last the mode as a choice in the left strip. Nothing is painted.
void applySceneOptions(SceneState& s, const SceneOptions& options);

// The options that act on the drawn surface, once the equation is drawn: --fit-z as the Views
// page's Fit z, then --fit as the window's Fit would after the same steps.
void applySurfaceOptions(SceneState& s, const SceneOptions& options);
