#pragma once

#include "model/SceneState.h"
#include "render/PaintProgress.h"
#include "surface/Canvas.h"

// Paints the whole graph into canvas, which has the graph image's size, from a scene that
// prepareFrame brought up to date. Bottom to top: the surface (render or wireframe), the scaling
// box, the range box with its labels, the origin cross, the base cross. Paints nothing while the
// About page is shown; draws no surface while the equation has an error. Range-box numbers use
// the given decimal separator. Leaves the brush white and the pen 1 pixel wide.
void GraphPaint(const SceneState& s, Canvas& canvas, const PaintProgress& progress = {},
                char separator = '.');
