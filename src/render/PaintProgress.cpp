#include "render/PaintProgress.h"

#include <cmath>

void ReportProgress(const SceneState& s, const PaintProgress& progress, int32_t position) {
    if (s.ShwPrg && progress)
        progress(position);
}

std::optional<int32_t> ProgressPosition(int32_t k, int32_t last) {
    // The share is rounded with halves to even (the default rounding mode), so with 201 entries
    // the half-way entries fall to the even neighbour and the bar still lands on every tenth.
    const Extended share = Extended(int64_t(k) * 100) / Extended(last);
    const auto position = int32_t(100 - std::nearbyint(share));
    if (position % 10 != 0)
        return std::nullopt;
    return position;
}
