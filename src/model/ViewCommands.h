#pragma once

#include "model/SceneState.h"

// Commands on the view from the keyboard and the graph's context menu. Nothing here paints:
// flags are raised for the next refresh tick.

// Back to the view and the definition set of start-up: the start-up angles (the right strip
// shows their preset), center and radius, the scale for the current graph size, and the grid in
// use sampled again. The mode, the axis selection and the options stay as they are.
void resetView(SceneState& s);

// What an arrow key does to the view: turn it left or right, tilt it up or down.
enum class ViewStep { TurnLeft, TurnRight, TiltUp, TiltDown };

// The degrees of one arrow key.
inline constexpr int32_t ViewStepDegrees = 5;

// One arrow key on the graph: the view moves as a drag in the arrow's direction moves it, by
// ViewStepDegrees, with the drag's wrap rules. False, changing nothing, while the About page is
// shown.
bool stepView(SceneState& s, ViewStep step);
