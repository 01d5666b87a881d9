#pragma once

#include "model/SceneState.h"

// True when v can be rounded to a 64-bit integer safely: -4e18 < v < 4e18 (NaN is not).
[[nodiscard]] bool Roundable(Extended v);
// Projects a model point into the graph image. On false (behind or too near the eye, or too far
// off screen) P is left exactly as it was.
bool ProjectPoint(const SceneState& s, TScreenPoint& P, Extended x, Extended y, Extended z);
bool ProjectSample(const SceneState& s, const TSample& sample, TProjPoint& Q);
void ProjectAxes(SceneState& s);
// Axis ticks, then both grids and their definition-set feet. Allocates nothing.
void ProjectAll(SceneState& s);
