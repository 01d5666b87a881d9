#pragma once

#include "model/SceneState.h"

// Fit z: the z center and radius become the middle and the half-span of the finite values that
// both grids sampled, as the Views page's Update would set them, so that no drawn cell leaves the
// range box. Returns false, changing nothing, when no sample has a finite value. A surface of one
// height keeps the radius and is centred on that height.
bool fitZToSurface(SceneState& s);
