#pragma once

#include "model/SceneState.h"
#include "render/Boxes.h"
#include "render/LabelBox.h"
#include "surface/Canvas.h"

#include <vector>

// Numbered ticks along three edges of the range box, one parallel to each axis: for x and y the
// edge of the bottom face lower on the screen, for z the vertical edge farthest left. An edge
// seen end-on (shorter than a few labels) gets none. Tick values are round numbers (1, 2 or 5
// times a power of ten) at a spacing that leaves room for their numbers, in the given decimal
// separator, each written outside the box beside its tick. A number that would overlap another
// one, one of the boxes in `taken`, or leave the graph is left out with its tick, so no two texts
// of the picture overlap.
void paintAxisNumbers(const SceneState& s, Canvas& canvas, BoxProjector& corners,
                      std::vector<LabelBox> taken, char separator);
