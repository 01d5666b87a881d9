#include "model/FitZ.h"

#include "model/PageCommands.h"

#include <cmath>

namespace {

// The lowest and highest finite value of a grid's defined samples, widened into low and high.
void widenBy(const SceneState& s, int g, Extended& low, Extended& high) {
    const int32_t n = gridDensity(s, g);
    for (int32_t i = 0; i <= n; ++i)
        for (int32_t j = 0; j <= n; ++j) {
            const TSample& sample = s.Samples[g][i][j];
            if (!sample.Defined || !std::isfinite(sample.P.z))
                continue;
            low = std::fmin(low, sample.P.z);
            high = std::fmax(high, sample.P.z);
        }
}

} // namespace

bool fitZToSurface(SceneState& s) {
    Extended low = INFINITY;
    Extended high = -INFINITY;
    widenBy(s, RenderGrid, low, high);
    widenBy(s, WireGrid, low, high);
    if (!(low <= high))
        return false;
    DefinitionSetEntry entry;
    // Halved before adding, so that values near the ends of the number range cannot overflow.
    entry.Center[2] = low / 2 + high / 2;
    const Extended radius = high / 2 - low / 2;
    if (radius > 0 && std::isfinite(radius))
        entry.Radius[2] = radius;
    applyViews(s, entry);
    return true;
}
