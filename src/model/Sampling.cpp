#include "model/Sampling.h"

#include "model/Projection.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

namespace {

// One grid coordinate, in exactly this order of operations: ((r*2)*k)/n + (c - r).
Extended gridCoordinate(Extended c, Extended r, int32_t k, int32_t n) {
    return ((r * 2) * static_cast<Extended>(k)) / static_cast<Extended>(n) + (c - r);
}

// A grid gives every thread at least this many rows: fewer would not pay for starting it.
constexpr int32_t rowsPerThread = 8;

GridSharing gridSharing(int32_t rows) {
    GridSharing sharing;
    sharing.threads = static_cast<unsigned>(std::max(1, rows / rowsPerThread));
    sharing.upToCores = true;
    return sharing;
}

// Through the floating-point unit an 80-bit copy is a load and a store, which cost more than the
// evaluation of a plain polynomial; as bits it is a plain move.
void copyBits(Extended& to, const Extended& from) {
    std::memcpy(&to, &from, sizeof(Extended));
}

std::vector<Extended> gridCoordinates(Extended c, Extended r, int32_t n) {
    std::vector<Extended> coordinates(static_cast<std::size_t>(n) + 1);
    for (int32_t k = 0; k <= n; ++k)
        coordinates[static_cast<std::size_t>(k)] = gridCoordinate(c, r, k, n);
    return coordinates;
}

// The points are evaluated as if one after the other in row order (i along x outer, j along y
// inner), which is observable: "#" draws a new random number at every evaluation, and a failed
// evaluation leaves every later point at 0.
void sampleGrid(SceneState& s, int g) {
    // A projection put off was due for the samples as they are now.
    projectDeferredGrid(s, g);
    const int32_t n = gridDensity(s, g);
    const std::vector<Extended> xs = gridCoordinates(s.Center.x, s.Radius.x, n);
    const std::vector<Extended> ys = gridCoordinates(s.Center.y, s.Radius.y, n);
    auto store = [&](std::size_t i, const std::vector<EvaluatedPoint>& row) {
        for (std::size_t j = 0; j < row.size(); ++j) {
            TSample& sample = s.Samples[g][i][j];
            copyBits(sample.P.x, xs[i]);
            copyBits(sample.P.y, ys[j]);
            // A faulty evaluation returns 0, which is stored as it is.
            copyBits(sample.P.z, row[j].Value);
            sample.Defined = !row[j].Warning;
        }
    };
    s.Eq.EvaluateGrid(xs, ys, store, gridSharing(n + 1));
}

bool gridHasValue(const SceneState& s, int g) {
    const int32_t n = gridDensity(s, g);
    for (int32_t i = 0; i <= n; ++i)
        for (int32_t j = 0; j <= n; ++j)
            if (s.Samples[g][i][j].Defined)
                return true;
    return false;
}

} // namespace

void SampleRenderGrid(SceneState& s) {
    sampleGrid(s, RenderGrid);
}

void SampleWireGrid(SceneState& s) {
    sampleGrid(s, WireGrid);
}

void SampleGrids(SceneState& s) {
    SampleRenderGrid(s);
    SampleWireGrid(s);
}

void ResampleCurrent(SceneState& s) {
    if (s.DrawMode == DrawingMode::Render) {
        SampleRenderGrid(s);
        s.WireGridStale = true;
    } else {
        SampleWireGrid(s);
        s.RenderGridStale = true;
    }
}

bool hasAnyValue(const SceneState& s) {
    if (s.RenderGridStale && s.WireGridStale)
        return true;
    return (!s.RenderGridStale && gridHasValue(s, RenderGrid)) ||
           (!s.WireGridStale && gridHasValue(s, WireGrid));
}
