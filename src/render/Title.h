#pragma once

#include "model/SceneState.h"
#include "render/LabelBox.h"
#include "surface/Canvas.h"

#include <optional>

// The equation last drawn, as typed, centred at the top of the graph, when the title option is
// on and an equation is drawn. Returns the box it covers.
std::optional<LabelBox> paintTitle(const SceneState& s, Canvas& canvas);
