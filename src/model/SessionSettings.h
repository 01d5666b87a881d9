#pragma once

#include "model/EquationEntry.h"
#include "model/RememberedSession.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

// The remembered session as a settings file holds it: one text per key, keys grouped as
// "Group/Name" ("View/Tilt", "Render/Density", "History/1"). Numbers are written in full, so a
// value reads back exactly; truth values as "true" and "false".
using SettingsMap = std::map<std::string, std::string>;

// The longest equation the equation field holds.
inline constexpr std::size_t MaxRememberedEquationLength = MaxEquationLength;

[[nodiscard]] SettingsMap writeSession(const RememberedSession& session);

struct SessionReading {
    RememberedSession Session;
    // The keys whose value was unusable and gave way to the start-up default, in the order the
    // file is written. A missing value takes its default too, but is no damage.
    std::vector<std::string> Reset;
    // Not one value could be used: the file is empty, not one of ours, or damaged throughout.
    bool NothingUsable = false;
};

// Takes every value that the scene's own rules would accept from the user: angles as whole
// degrees, finite numbers for the center and radii (a radius of 0 is refused, as on the Views
// page), the Visuals page's bounds for base sizes (0..9) and densities (10..99), one of the two
// signs shown in each mode, and an equation that the engine accepts. Everything else takes its
// start-up default. The window's place is taken whole or not at all; a history entry the engine
// refuses is left out.
[[nodiscard]] SessionReading readSession(const SettingsMap& settings);

// One line for the status row about what a reading reset; empty when it reset nothing.
[[nodiscard]] std::string resetNote(const SessionReading& reading);
