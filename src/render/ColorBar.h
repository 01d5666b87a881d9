#pragma once

#include "model/SceneState.h"
#include "render/LabelBox.h"
#include "surface/Canvas.h"

#include <optional>

// The colour bar of the height colourings at the right edge of the graph: the map from its low
// end (bottom) to its high end (top), with the heights of its ends, its middle and its quarters
// beside it, in the given decimal separator. Painted only while a height colouring draws a
// surface, and left out of a graph too small to hold it. Returns the box that the bar and its
// numbers cover.
std::optional<LabelBox> paintColorBar(const SceneState& s, Canvas& canvas, char separator);
