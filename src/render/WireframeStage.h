#pragma once

#include "model/SceneState.h"
#include "surface/Canvas.h"

// Wireframe mode: the definition set as green grid lines in the plane z = 0, then the surface of
// grid 1 as connected lines, first along y, then along x.
void wireframeStage(const SceneState& s, Canvas& canvas);
