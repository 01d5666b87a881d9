#pragma once

#include "Vecs/Vecs.h"
#include "model/SceneState.h"

#include <cstdint>
#include <optional>

// The three axis-aligned views, as flags of a view mask.
enum PresetViewMask : uint8_t { pvXY = 1, pvYZ = 2, pvXZ = 4, pvAll = 7 };

// True when (x2, y2) lies in the square of side 2*tol + 1 centred on (x1, y1).
[[nodiscard]] bool IsNear(int32_t x1, int32_t y1, int32_t tol, int32_t x2, int32_t y2);

// True when Tilt and Turn are exactly those of a view in the mask (no reduction modulo 360).
[[nodiscard]] bool IsPresetView(const SceneState& s, uint8_t mask);

// The preset view the angles show (pvXY, pvYZ or pvXZ), or 0 for any other view.
[[nodiscard]] uint8_t CurrentPresetView(const SceneState& s);

// In a preset view, the model point under the pixel (X, Y): the two coordinates that run right
// and up on screen are read back from the pixel, the one along the line of sight is Center's.
// Inverts the parallel projection exactly. Empty in any other view, and when the scale is 0.
[[nodiscard]] std::optional<TVector> PointUnderPixel(const SceneState& s, int32_t X, int32_t Y);
