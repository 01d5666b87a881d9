#pragma once

#include "model/SceneState.h"

#include <optional>

// Projects a model point into the graph image. On false (behind or too near the eye, or a
// coordinate not strictly within +-4e18 pixels, beyond which rounding to 64 bits is not safe)
// P is left exactly as it was.
bool ProjectPoint(const SceneState& s, TScreenPoint& P, Extended x, Extended y, Extended z);
void ProjectAxes(SceneState& s);

// Where a model point lies from the graph's centre, in image pixels, Right to the right and Up
// upwards, for the given view matrix and before the zoom, the shift and any rounding. Empty behind
// or too near the eye.
struct ScreenOffset {
    Extended Right = 0;
    Extended Up = 0;
};
[[nodiscard]] std::optional<ScreenOffset> unzoomedOffset(const SceneState& s, const TMatrix& view,
                                                         Extended x, Extended y, Extended z);
// Axis ticks, then both grids and their definition-set feet. Allocates nothing. The grid the
// drawing mode does not draw may be left for later (Deferred) when every one of its points would
// be projected: it then holds what it held before until projectDeferredGrid.
void ProjectAll(SceneState& s);
// Projects grid g with the view and density it was left for, if it was; what ProjectAll would
// have made of it then. Done before its samples change and whenever it may be read.
void projectDeferredGrid(SceneState& s, int g);
