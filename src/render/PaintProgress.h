#pragma once

#include "model/SceneState.h"

#include <cstdint>
#include <functional>
#include <optional>

// Receives the positions (0..100) of the progress bar while render mode paints. An empty
// callback means there is no bar to move.
using PaintProgress = std::function<void(int32_t position)>;

// Moves the bar to position when the progress display is switched on.
void ReportProgress(const SceneState& s, const PaintProgress& progress, int32_t position);

// The bar position for list entry k of a list whose last index is last (> 0), when it is a
// multiple of 10; nothing otherwise. Entries are painted from last down to 0, so the bar rises.
[[nodiscard]] std::optional<int32_t> ProgressPosition(int32_t k, int32_t last);
