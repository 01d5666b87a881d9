#pragma once

#include "model/SceneState.h"
#include "surface/Canvas.h"

#include <cstdint>

// Fills the whole image with white; leaves the brush white.
void GraphClear(Canvas& canvas);

// The base size of the current drawing mode: the render one in render mode, the wireframe one
// otherwise (also while a drag shows no surface).
[[nodiscard]] int32_t CurrentBaseSize(const SceneState& s);

// The model point 10*BaseSize pixels (before rotation and perspective) from Center along
// axis 0 x, 1 y or 2 z: the end of that base axis.
[[nodiscard]] TVector BaseAxisEnd(const SceneState& s, int32_t axis);

// The axis cross at Center, whose center and ends the mouse hit-tests. Recomputes BaseSize and
// stores BaseCenter and the three ends; with a base size of 0 it draws a grey dot at Center
// instead and leaves the ends alone. Leaves the pen 1 pixel wide.
void BasePaint(SceneState& s, Canvas& canvas);

// The grey axis cross at the model origin, drawn only when the origin is not Center, the base
// size is above 0 and the origin can be projected. Recomputes BaseSize. Leaves the pen 1 pixel
// wide.
void OriginPaint(SceneState& s, Canvas& canvas);
