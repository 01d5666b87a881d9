#pragma once

#include "model/SceneState.h"
#include "render/PaintProgress.h"
#include "surface/Canvas.h"

// Render mode: paints the drawing list of grid 0 (built by prepareFrame) from the farthest entry
// to the nearest, cells filled, axis segments as plain lines. Moves the progress bar from 0 to
// 100 in steps of 10 while it paints, each step once.
void renderStage(const SceneState& s, Canvas& canvas, const PaintProgress& progress);
