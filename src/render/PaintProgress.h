#pragma once

#include "model/SceneState.h"

#include <cstdint>
#include <functional>
#include <vector>

// Receives the positions (0..100) of the progress bar while render mode paints. An empty
// callback means there is no bar to move.
using PaintProgress = std::function<void(int32_t position)>;

// Moves the bar to position when the progress display is switched on.
void reportProgress(const SceneState& s, const PaintProgress& progress, int32_t position);

// Where the bar moves while a list whose last index is last (> 0) is painted, from entry last down
// to 0, the bar at 100 - 100*k/last for entry k, rounded with halves to even: for each tenth
// that an entry's position equals, the first entry in painting order (k falling) that has it,
// in that order. On a long list many entries in a row round to one tenth, and the bar needs to
// hear of it once. At most 11 steps, found without working out every entry's position.
struct ProgressStepAt {
    int32_t K;
    int32_t Position;
};
[[nodiscard]] std::vector<ProgressStepAt> progressSteps(int32_t last);
