#pragma once

#include "Vecs/Vecs.h"
#include "iMenus/MenuItems.h"
#include "model/SceneState.h"

#include <cstdint>
#include <optional>

// True when (x2, y2) lies in the square of side 2*tol + 1 centred on (x1, y1).
[[nodiscard]] bool IsNear(int32_t x1, int32_t y1, int32_t tol, int32_t x2, int32_t y2);

// True when Tilt and Turn are exactly those of the view (no reduction modulo 360).
[[nodiscard]] bool IsPresetView(const SceneState& s, PresetView view);
// True in any of the three axis-aligned preset views.
[[nodiscard]] bool isAnyPresetView(const SceneState& s);

// The axis-aligned preset view the angles show; empty for any other view, the three-quarter one
// included.
[[nodiscard]] std::optional<PresetView> currentPresetView(const SceneState& s);

// The item of the right strip whose angles the view has exactly, the three-quarter view included;
// empty for any other view.
[[nodiscard]] std::optional<PresetView> currentStripView(const SceneState& s);

// In a preset view, the model point under the pixel (X, Y): the two coordinates that run right
// and up on screen are read back from the pixel, the one along the line of sight is Center's.
// Inverts the parallel projection exactly. Empty in any other view, and when the scale is 0.
[[nodiscard]] std::optional<TVector> pointUnderPixel(const SceneState& s, int32_t X, int32_t Y);
