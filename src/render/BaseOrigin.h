#pragma once

#include "model/SceneState.h"
#include "surface/Canvas.h"

#include <cstdint>

// Fills the whole image with white; leaves the brush white.
void GraphClear(Canvas& canvas);

// The axis cross at Center, from the handles that placeBaseHandles put where the mouse finds
// them; with a base size of 0 a grey dot at Center instead. Leaves the pen 1 pixel wide.
void BasePaint(const SceneState& s, Canvas& canvas);

// The grey axis cross at the model origin, drawn only when the origin is not Center, the base
// size of the drawing mode is above 0 and the origin can be projected. Leaves the pen 1 pixel
// wide.
void OriginPaint(const SceneState& s, Canvas& canvas);
