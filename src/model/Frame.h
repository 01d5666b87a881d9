#pragma once

#include "model/SceneState.h"

// What a paint of the graph is drawn from, brought up to date for the view matrix in force:
//  1. the grid that the paint draws, when it is stale, sampled again;
//  2. with Keep fitted, the zoom fitted again; the axis ticks and both grids projected;
//  3. the base handles placed (placeBaseHandles);
//  4. in render mode, the drawing list built and sorted.
// While the About page is shown only the projection is made, and no grid is drawn while the
// equation has an error.
void prepareFrame(SceneState& s);

// Steps 3 and 4 alone, from the grids as they are projected now.
void arrangeFrame(SceneState& s);

// Whether a paint of this scene draws the surface.
[[nodiscard]] bool paintsSurface(const SceneState& s);

// The model point 10*BaseSize pixels (before rotation and perspective) from Center along
// axis 0 x, 1 y or 2 z: the end of that base axis.
[[nodiscard]] TVector baseAxisEnd(const SceneState& s, int32_t axis);

// Places the handles that the mouse hit-tests (BaseCenter and the three axis ends) where the
// base cross will be drawn, and sets BaseSize to the base size they were placed with. A failed
// projection leaves a handle where the previous paint put it.
void placeBaseHandles(SceneState& s);
