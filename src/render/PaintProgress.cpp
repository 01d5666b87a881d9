#include "render/PaintProgress.h"

#include <cmath>

namespace {

// The share is rounded with halves to even (the default rounding mode), so with 201 entries
// the half-way entries fall to the even neighbour and the bar still lands on every tenth.
int32_t barPosition(int32_t k, int32_t last) {
    const Extended share = Extended(int64_t(k) * 100) / Extended(last);
    return int32_t(100 - std::nearbyint(share));
}

} // namespace

void reportProgress(const SceneState& s, const PaintProgress& progress, int32_t position) {
    if (s.Options.ShwPrg && progress)
        progress(position);
}

// The bar's position never falls as k falls, so the first entry at or past a tenth is the
// largest k whose position reaches it, found by halving; it is a step when it lands on the tenth.
std::vector<ProgressStepAt> progressSteps(int32_t last) {
    std::vector<ProgressStepAt> steps;
    for (int32_t tenth = 0; tenth <= 100; tenth += 10) {
        int32_t low = 0; // position 100: every tenth is reached by entry 0
        int32_t high = last;
        while (low < high) {
            const int32_t middle = low + (high - low + 1) / 2;
            if (barPosition(middle, last) >= tenth)
                low = middle;
            else
                high = middle - 1;
        }
        if (barPosition(low, last) == tenth)
            steps.push_back({low, tenth});
    }
    return steps;
}
