#include "model/Sampling.h"

#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

namespace {

// One grid coordinate, in exactly this order of operations: ((r*2)*k)/n + (c - r).
Extended gridCoordinate(Extended c, Extended r, int32_t k, int32_t n) {
    return ((r * 2) * static_cast<Extended>(k)) / static_cast<Extended>(n) + (c - r);
}

// Each thread started costs tens of microseconds; a grid gives every thread at least this many
// rows, so small grids stay on one.
constexpr int32_t rowsPerThread = 8;

unsigned samplingThreads(int32_t rows) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return std::min(cores, static_cast<unsigned>(std::max(1, rows / rowsPerThread)));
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
    const int32_t n = GridDensity(s, g);
    const std::vector<Extended> xs = gridCoordinates(s.Center.x, s.Radius.x, n);
    const std::vector<Extended> ys = gridCoordinates(s.Center.y, s.Radius.y, n);
    std::vector<EvaluatedPoint> values;
    s.Eq.EvaluateGrid(xs, ys, values, samplingThreads(n + 1));
    for (std::size_t i = 0; i < xs.size(); ++i) {
        for (std::size_t j = 0; j < ys.size(); ++j) {
            TSample& sample = s.Samples[g][i][j];
            const EvaluatedPoint& value = values[i * ys.size() + j];
            sample.P.x = xs[i];
            sample.P.y = ys[j];
            // A faulty evaluation returns 0, which is stored as it is.
            sample.P.z = value.Value;
            sample.Defined = !value.Warning;
        }
    }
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
