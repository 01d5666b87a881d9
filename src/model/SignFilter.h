#pragma once

#include "expr/Extended.h"
#include "model/SceneState.h"

#include <cstdint>

// True when a point or cell of value z is shown: values not above 0 with the negative option,
// values not below 0 with the positive one, so 0 shows when either is on.
[[nodiscard]] inline bool passesSignFilter(Extended z, bool showNegative, bool showPositive) {
    return (z <= 0 && showNegative) || (z >= 0 && showPositive);
}

// Whether render drawing shows cell (i, j) of its grid: by the sign of the cell's first corner
// only, so a definition-set cell goes together with the surface cell above it.
[[nodiscard]] inline bool renderCellShown(const SceneState& s, int32_t i, int32_t j) {
    const Extended z = s.Samples[RenderGrid][i][j].P.z;
    return passesSignFilter(z, s.Options.rr.ShwNegVal, s.Options.rr.ShwPosVal);
}

// Whether the wireframe draws the lines of grid point (i, j): in range and passing the sign
// options.
[[nodiscard]] inline bool wirePointDrawn(const SceneState& s, int32_t i, int32_t j) {
    const Extended z = s.Samples[WireGrid][i][j].P.z;
    return s.Points[WireGrid][i][j].InRange &&
           passesSignFilter(z, s.Options.wf.ShwNegVal, s.Options.wf.ShwPosVal);
}
