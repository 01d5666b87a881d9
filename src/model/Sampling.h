#pragma once

#include "model/SceneState.h"

// Evaluate the equation over grid 0 (render) or grid 1 (wireframe); points beyond the density are
// left as they are. None of these projects or paints.
void SampleRenderGrid(SceneState& s);
void SampleWireGrid(SceneState& s);
void SampleGrids(SceneState& s);
// Samples only the grid of the current mode and marks the other one stale.
void ResampleCurrent(SceneState& s);

// Whether any sample of a grid in force has a value: the grids not marked stale, each up to its
// density. True when both are stale, since nothing sampled then tells.
[[nodiscard]] bool hasAnyValue(const SceneState& s);
