#pragma once

#include "iMenus/MenuItems.h"
#include "model/SceneState.h"

#include <cstdint>
#include <optional>

// The mouse events on the graph as the window receives them: each picks the rule of Gestures.h
// that the mode and the buttons ask for, and says what the window has to show again.

struct MouseButtons {
    bool Left = false;
    bool Right = false;
};

// The coordinates under the pointer in Center mode; an empty one has no reading in this view
// ("-"). ZUndefined: the surface has no value there.
struct Readout {
    std::optional<Extended> X, Y, Z;
    bool ZUndefined = false;
};

struct MouseEffects {
    bool SideStripChanged = false;
    bool ViewsStripChanged = false;
    // A center pick moved Center in this view: the two coordinates it shows changed.
    std::optional<PresetView> CenterMovedIn;
    bool RadiusChanged = false;
    std::optional<Readout> Reading;
    // The pointer rests on the graph (no button held) where the labels are not Center mode's:
    // the surface point under it, or nothing ("-") off the surface.
    std::optional<Readout> Hover;
};

// What the labels show for a pointer resting at (x, y) on the graph: x, y and z of the surface
// point under it, each empty off the surface. Empty itself where the labels belong to Center
// mode's readout (Center mode in an axis-aligned view) and on the About page. Changes nothing.
[[nodiscard]] std::optional<Readout> hoverReadout(const SceneState& s, int32_t x, int32_t y);

// held: the buttons down after the press.
MouseEffects graphMouseDown(SceneState& s, MouseButtons held, bool shift, int32_t x, int32_t y);
// held: the buttons down during the move.
MouseEffects graphMouseMove(SceneState& s, MouseButtons held, int32_t x, int32_t y);
// The radius in force becomes the one to restore; a right release ends the quick drawing.
void graphMouseUp(SceneState& s, bool rightReleased);
