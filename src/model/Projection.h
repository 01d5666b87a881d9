#pragma once

#include "model/SceneState.h"

// Projects a model point into the graph image. On false (behind or too near the eye, or a
// coordinate not strictly within +-4e18 pixels, beyond which rounding to 64 bits is not safe)
// P is left exactly as it was.
bool ProjectPoint(const SceneState& s, TScreenPoint& P, Extended x, Extended y, Extended z);
void ProjectAxes(SceneState& s);
// Axis ticks, then both grids and their definition-set feet. Allocates nothing.
void ProjectAll(SceneState& s);
