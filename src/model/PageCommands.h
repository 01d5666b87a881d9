#pragma once

#include "model/DisplayOptions.h"
#include "model/SceneState.h"

#include <optional>

// What the Update buttons of the two option pages do to the scene.

// The Visuals page: takes every option of the page. A changed density resamples its grid at
// once; only a change that shows in the mode being drawn asks for a repaint.
void ApplyVisuals(SceneState& s, const DisplayOptions& page);

// The Views page as read from its fields: an empty component is a field that held no readable
// number, and keeps the value in force, as does a radius of 0, which would leave the set without
// extent along its axis. Rescales, resamples the grid in use and asks for a repaint.
struct DefinitionSetEntry {
    std::optional<Extended> Center[3];
    std::optional<Extended> Radius[3];
};
void applyViews(SceneState& s, const DefinitionSetEntry& entry);

// A new size of the graph, in logical pixels, shown at the given pixel ratio (image pixels per
// logical pixel, 1 on an ordinary screen): the image is made width*ratio x height*ratio pixels
// (rounded), then rescaled, both grids resampled and a repaint asked for.
void resizeGraph(SceneState& s, int32_t width, int32_t height, double ratio = 1);
