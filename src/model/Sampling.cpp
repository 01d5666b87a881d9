#include "model/Sampling.h"

namespace {

// One grid coordinate, in exactly this order of operations: ((r*2)*k)/n + (c - r).
Extended gridCoordinate(Extended c, Extended r, int32_t k, int32_t n) {
    return ((r * 2) * static_cast<Extended>(k)) / static_cast<Extended>(n) + (c - r);
}

// Row order (i along x outer, j along y inner) is observable: "#" draws a new random number at
// every evaluation.
void sampleGrid(SceneState& s, int g) {
    const int32_t n = GridDensity(s, g);
    const TVector c = s.Center;
    const TVector r = s.Radius;
    for (int32_t i = 0; i <= n; ++i) {
        for (int32_t j = 0; j <= n; ++j) {
            TSample& sample = s.Samples[g][i][j];
            sample.P.x = gridCoordinate(c.x, r.x, i, n);
            sample.P.y = gridCoordinate(c.y, r.y, j, n);
            s.Eq.SetArg(0, sample.P.x);
            s.Eq.SetArg(1, sample.P.y);
            // A faulty evaluation returns 0, which is stored as it is.
            sample.P.z = s.Eq.Evaluate();
            sample.Defined = !s.Eq.Warning;
        }
    }
}

bool gridHasValue(const SceneState& s, int g) {
    const int32_t n = GridDensity(s, g);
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

bool HasAnyValue(const SceneState& s) {
    if (s.RenderGridStale && s.WireGridStale)
        return true;
    return (!s.RenderGridStale && gridHasValue(s, RenderGrid)) ||
           (!s.WireGridStale && gridHasValue(s, WireGrid));
}
