#pragma once

#include "model/SceneState.h"

// Commands on the view from the keyboard and the graph's context menu. Nothing here paints:
// flags are raised for the next refresh tick.

// Back to the view of start-up: the start-up angles (the right strip shows their preset) and the
// picture unmagnified and unshifted. The definition set is the user's data and stays, as do the
// mode, the axis selection, Keep fitted and the options.
void resetView(SceneState& s);

// What an arrow key does to the view: turn it left or right, tilt it up or down.
enum class ViewStep { TurnLeft, TurnRight, TiltUp, TiltDown };

// The degrees of one arrow key.
inline constexpr int32_t ViewStepDegrees = 5;

// One arrow key on the graph: the view moves as a drag in the arrow's direction moves it, by
// ViewStepDegrees, with the drag's wrap rules. False, changing nothing, while the About page is
// shown.
bool stepView(SceneState& s, ViewStep step);
