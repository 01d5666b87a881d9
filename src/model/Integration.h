#pragma once

#include "model/SceneState.h"

#include <string>

// A rough double integral of the render grid as last sampled: every defined point, border points
// included, weighs the square of the x spacing. Points outside the z range count; undefined points
// do not. Neither samples nor evaluates.
[[nodiscard]] Extended integrateRenderGrid(const SceneState& s);

// The integral as the result label shows it (FormatValue with the given decimal separator).
[[nodiscard]] std::string integrationCaption(const SceneState& s, char separator);
