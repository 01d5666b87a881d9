// Row evaluation, TEq::EvaluateGrid on one thread, as the sampling of a grid uses it: each row of
// the same 100 x 100 grid is computed step by step along its 100 points. Beside it, in the
// same iteration: the text interpreter, the per-point compiled form, and muParser one point at a
// time and in its own bulk mode, which also evaluates a whole array of points per call. Every
// figure is CPU time per point of this thread.
//
// muParser's bulk mode spreads its loop over OpenMP threads, whose time this thread's clock
// would not count; it is measured only when OMP_NUM_THREADS=1 holds it to this thread.

#include "EvalCases.h"
#include "EvalGrid.h"
#include "expr/TEq.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <muParser.h>
#include <string>
#include <vector>

namespace {

bool muParserOnOneThread() {
    const char* threads = std::getenv("OMP_NUM_THREADS");
    return threads != nullptr && std::strcmp(threads, "1") == 0;
}

double rowSweepSeconds(TEq& eq, const std::vector<Extended>& axis) {
    const double start = CpuSeconds();
    eq.EvaluateGrid(
        axis, axis,
        [](std::size_t, const std::vector<EvaluatedPoint>& row) {
            benchmark::DoNotOptimize(row.data());
        },
        GridSharing{});
    return CpuSeconds() - start;
}

// muParser's bulk mode: x and y are arrays, and one call evaluates every point of the grid.
class MuParserBulk {
public:
    explicit MuParserBulk(const char* text) {
        for (const GridPoint& p : GridPointsInOrder()) {
            xs_.push_back(static_cast<double>(p.x));
            ys_.push_back(static_cast<double>(p.y));
        }
        results_.resize(xs_.size());
        parser_.DefineVar("x", xs_.data());
        parser_.DefineVar("y", ys_.data());
        parser_.SetExpr(text);
    }

    double SweepSeconds() {
        const double start = CpuSeconds();
        parser_.Eval(results_.data(), static_cast<int>(results_.size()));
        benchmark::DoNotOptimize(results_.data());
        return CpuSeconds() - start;
    }
    // The bulk results are those of the point-by-point peer.
    bool Agrees(MuParserPeer& peer) {
        SweepSeconds();
        const std::vector<GridPoint> points = GridPointsInOrder();
        for (std::size_t k = 0; k < points.size(); ++k) {
            const double one = peer.At(points[k].x, points[k].y);
            if (!(results_[k] == one || (std::isnan(results_[k]) && std::isnan(one))))
                return false;
        }
        return true;
    }

private:
    mu::Parser parser_;
    std::vector<double> xs_;
    std::vector<double> ys_;
    std::vector<double> results_;
};

Extended compiled(TEq& eq) {
    return eq.Evaluate();
}

void BM_EvaluateRows(benchmark::State& state, const EvalCase& c) {
    TEq eq = surfaceEquation();
    eq.SetText(c.text);
    MuParserPeer peer(c.muParserText);
    MuParserBulk bulk(c.muParserText);
    const bool withBulk = muParserOnOneThread();
    if (eq.Error || !SameFunction(eq, peer) || (withBulk && !bulk.Agrees(peer))) {
        state.SkipWithError("the texts do not compute the same function");
        return;
    }
    const std::vector<GridPoint> points = GridPointsInOrder();
    const std::vector<Extended> axis = GridAxis();

    double text = 0;
    double perPoint = 0;
    double rows = 0;
    double muParser = 0;
    double muParserBulk = 0;
    for (auto _ : state) {
        text += SweepSeconds(eq, points, Interpret);
        perPoint += SweepSeconds(eq, points, compiled);
        rows += rowSweepSeconds(eq, axis);
        muParser += peer.SweepSeconds(points);
        if (withBulk)
            muParserBulk += bulk.SweepSeconds();
    }
    const double evaluations = static_cast<double>(state.iterations()) * points.size();
    state.counters["text_ns"] = text / evaluations * 1e9;
    state.counters["compiled_ns"] = perPoint / evaluations * 1e9;
    state.counters["rows_ns"] = rows / evaluations * 1e9;
    state.counters["muparser_ns"] = muParser / evaluations * 1e9;
    state.counters["text/rows"] = text / rows;
    state.counters["rows/muparser"] = rows / muParser;
    if (withBulk) {
        state.counters["muparser_bulk_ns"] = muParserBulk / evaluations * 1e9;
        state.counters["rows/muparser_bulk"] = rows / muParserBulk;
    }
}

const int registered = [] {
    for (const EvalCase& c : EvalCases())
        benchmark::RegisterBenchmark(("BM_EvaluateRows/" + std::string(c.name)).c_str(),
                                     BM_EvaluateRows, c)
            ->Unit(benchmark::kMillisecond);
    return 0;
}();

} // namespace
