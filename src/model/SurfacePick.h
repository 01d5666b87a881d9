#pragma once

#include "Vecs/Vecs.h"
#include "model/SceneState.h"

#include <cstdint>
#include <optional>

// The point of the drawn surface under the pixel (px, py) of the graph image: the front-most
// surface cell that the last paint drew over the pixel, and in it the point whose projection is
// the pixel, its x, y and z weighted from the cell's corners (the cell taken as the two triangles
// either side of the diagonal from its first corner). Render drawing takes the cells in the
// painter's own order, from the drawing list, so a definition-set cell drawn over the surface
// hides it; the wireframe takes the nearest of its grid's cells whose four corners it draws.
//
// Empty off the surface, and whenever a paint draws no surface. Reads the grids, the drawing list
// and the options as the last frame left them, and changes nothing.
[[nodiscard]] std::optional<TVector> surfacePointUnderPixel(const SceneState& s, int32_t px,
                                                            int32_t py);
