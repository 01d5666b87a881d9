#pragma once

#include "cli/CliArgs.h"
#include "cli/Commands.h"
#include "cli/SceneOptions.h"
#include "model/SceneState.h"

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What the commands that draw TEXT in a scene (integrate, render) share: reading their arguments
// and drawing the scene.

// An option of the command's own that takes the next argument as its value (render's -o FILE).
struct OwnOption {
    const char* name;
    std::optional<std::string>* value;
    // The message when no argument follows.
    const char* missingValue;
};

struct SceneRequest {
    SceneOptions options;
    // TEXT as given, "-" for standard input.
    std::string text;
    // What the flags before TEXT ask for.
    TextReading reading;
};

// Reads the scene options, the command's own options, the reading flags (before TEXT only) and
// TEXT, the one argument left, in the order given. Anything else starting with "--" is an unknown
// option, since no equation starts with two signs. On a bad argument, writes one line naming it on
// err and returns nothing.
[[nodiscard]] std::optional<SceneRequest> readSceneRequest(const std::string& command,
                                                           const std::vector<std::string>& args,
                                                           const std::vector<OwnOption>& own,
                                                           std::ostream& err);

// The scene after start-up with the options set as the window's controls set them and then TEXT
// drawn. When the equation object refuses TEXT, says why on io.err and returns nothing.
[[nodiscard]] std::unique_ptr<SceneState> drawRequestedScene(const std::string& command,
                                                             const SceneRequest& request, CliIo io);
