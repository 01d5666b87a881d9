#pragma once

#include "model/SceneState.h"
#include "surface/Rgb.h"

// The colours of the surface in the height colourings, for one paint of one grid. The map spans
// the z range of the definition set (Center.z - Radius.z to Center.z + Radius.z), or for the
// diverging map the largest distance of that range from 0 either way; values beyond take the
// map's ends.
class HeightColors {
public:
    HeightColors(const SceneState& s, int grid);

    [[nodiscard]] Rgb Of(Extended z) const;
    // The heights of the map's ends.
    [[nodiscard]] double Low() const;
    [[nodiscard]] double High() const;
    // The colour of cell (i, j), between grid points i..i+1 and j..j+1: the colour of the mean
    // of its corners' heights, lit when the colouring shades.
    [[nodiscard]] Rgb OfCell(int32_t i, int32_t j) const;

private:
    const SceneState& s_;
    int grid_;
    Coloring coloring_;
    double low_;
    double high_;
};

// How much light cell (i, j) of the grid takes from a fixed light above and to the left of the
// surface (towards -x, +y, +z): the cosine of the angle between the light and the cell's upward
// normal, in coordinates where the definition set is a cube, so that the shading depends on the
// surface and its set and never on the view. A cell with no defined normal faces up.
[[nodiscard]] double lightCosine(const SceneState& s, int grid, int32_t i, int32_t j);
