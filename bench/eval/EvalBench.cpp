// Per-point evaluation of typical equations over a 100 x 100 grid by three evaluators in one
// run: the text interpreter (EvalExpr on the prepared text, as every evaluation was done before
// the compiled form), the compiled form behind TEq::Evaluate, and muParser.
//
// Each iteration sweeps the grid with all three, one after the other, and takes the CPU time of
// each sweep (the thread's, so time spent waiting for a core on a busy machine does not count),
// so a load on the machine weighs on all three alike and the ratios stay meaningful.
//
// muParser runs in double only: its value type is fixed at build time (MUP_BASETYPE in
// muParserDef.h), and the library of the distribution is built for double, with double in its
// exported interface, so there is no extended build to compare with.

#include "EvalCases.h"
#include "EvalGrid.h"
#include "expr/TEq.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

Extended compiled(TEq& eq) {
    return eq.Evaluate();
}

void BM_Evaluate(benchmark::State& state, const EvalCase& c) {
    TEq eq = surfaceEquation();
    eq.SetText(c.text);
    MuParserPeer peer(c.muParserText);
    const std::vector<GridPoint> points = GridPointsInOrder();
    if (eq.Error || !SameFunction(eq, peer)) {
        state.SkipWithError("the two texts do not compute the same function");
        return;
    }

    double text = 0;
    double compiledForm = 0;
    double muParser = 0;
    for (auto _ : state) {
        text += SweepSeconds(eq, points, Interpret);
        compiledForm += SweepSeconds(eq, points, compiled);
        muParser += peer.SweepSeconds(points);
    }
    const double evaluations = static_cast<double>(state.iterations()) * points.size();
    state.counters["text_ns"] = text / evaluations * 1e9;
    state.counters["compiled_ns"] = compiledForm / evaluations * 1e9;
    state.counters["muparser_ns"] = muParser / evaluations * 1e9;
    state.counters["text/compiled"] = text / compiledForm;
    state.counters["compiled/muparser"] = compiledForm / muParser;
}

const int registered = [] {
    for (const EvalCase& c : EvalCases())
        benchmark::RegisterBenchmark(("BM_Evaluate/" + std::string(c.name)).c_str(), BM_Evaluate, c)
            ->Unit(benchmark::kMillisecond);
    return 0;
}();

} // namespace
