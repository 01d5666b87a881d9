// Sampling of the largest render grid (100 x 100 points) for the equations of the evaluation
// benchmark, timed on the wall clock, since the grid may be shared out over threads. Each
// iteration samples the grid three ways, one after the other:
//
// - point by point: SetArg and Evaluate at every point in row order, as sampling did before
//   rows were evaluated at once;
// - in rows on one thread: TEq::EvaluateGrid with one thread;
// - SampleRenderGrid itself, on as many threads as it takes on this machine.
//
// On a machine whose cores are busy with other work the last one gains less than it would on
// an idle one: quote medians of repetitions, and the machine's load with them.

#include "eval/EvalCases.h"
#include "model/Sampling.h"
#include "model/SceneState.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The coordinates of one axis of the grid, by the formula of the sampling.
std::vector<Extended> axis(Extended c, Extended r, int32_t n) {
    std::vector<Extended> values;
    for (int32_t k = 0; k <= n; ++k)
        values.push_back(((r * 2) * static_cast<Extended>(k)) / static_cast<Extended>(n) + (c - r));
    return values;
}

double pointByPointSeconds(TEq& eq, const std::vector<Extended>& xs,
                           const std::vector<Extended>& ys) {
    const double start = wallSeconds();
    for (Extended x : xs) {
        for (Extended y : ys) {
            eq.SetArg(0, x);
            eq.SetArg(1, y);
            benchmark::DoNotOptimize(eq.Evaluate());
        }
    }
    return wallSeconds() - start;
}

double rowsSeconds(TEq& eq, const std::vector<Extended>& xs, const std::vector<Extended>& ys) {
    auto take = [](std::size_t, const std::vector<EvaluatedPoint>& row) {
        benchmark::DoNotOptimize(row.data());
    };
    const double start = wallSeconds();
    eq.EvaluateGrid(xs, ys, take, GridSharing{1});
    return wallSeconds() - start;
}

double samplingSeconds(SceneState& s) {
    const double start = wallSeconds();
    SampleRenderGrid(s);
    benchmark::ClobberMemory();
    return wallSeconds() - start;
}

void BM_SampleGrid(benchmark::State& state, const EvalCase& c) {
    auto s = std::make_unique<SceneState>();
    s->Eq = surfaceEquation();
    s->Eq.SetText(c.text);
    s->Options.rr.GrdDns = MaxGridDensity;
    s->Radius = Vector(2, 2, 2);
    if (s->Eq.Error) {
        state.SkipWithError("the text is refused");
        return;
    }
    const std::vector<Extended> xs = axis(s->Center.x, s->Radius.x, MaxGridDensity);
    const std::vector<Extended> ys = axis(s->Center.y, s->Radius.y, MaxGridDensity);
    double pointByPoint = 0;
    double rows = 0;
    double sampling = 0;
    for (auto _ : state) {
        pointByPoint += pointByPointSeconds(s->Eq, xs, ys);
        rows += rowsSeconds(s->Eq, xs, ys);
        sampling += samplingSeconds(*s);
    }
    const double grids = static_cast<double>(state.iterations());
    state.counters["point_by_point_ms"] = pointByPoint / grids * 1e3;
    state.counters["rows_1_thread_ms"] = rows / grids * 1e3;
    state.counters["sample_ms"] = sampling / grids * 1e3;
    state.counters["point_by_point/sample"] = pointByPoint / sampling;
    state.counters["rows_1_thread/sample"] = rows / sampling;
    state.counters["cores"] = static_cast<double>(std::thread::hardware_concurrency());
}

const int registered = [] {
    for (const EvalCase& c : EvalCases())
        benchmark::RegisterBenchmark(("BM_SampleGrid/" + std::string(c.name)).c_str(),
                                     BM_SampleGrid, c)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    return 0;
}();

} // namespace
