#pragma once

#include "model/SceneState.h"
#include "render/PaintProgress.h"
#include "surface/Canvas.h"

// Render mode: rebuilds the drawing list of grid 0 and paints it from the farthest entry to the
// nearest, cells filled, axis segments as plain lines. Resamples grid 0 first when it is stale.
// Moves the progress bar from 0 to 100 in steps of 10 while it paints.
void RenderStage(SceneState& s, Canvas& canvas, const PaintProgress& progress);
