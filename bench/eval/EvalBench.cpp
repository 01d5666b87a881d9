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
#include "expr/CodedValue.h"
#include "expr/Evaluate.h"
#include "expr/NameTables.h"
#include "expr/TEq.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <ctime>
#include <muParser.h>
#include <vector>

namespace {

constexpr int GridPoints = 100;

struct Point {
    Extended x;
    Extended y;
};

// The grid of the program's sampling over [-2, 2] x [-2, 2], 100 points per axis.
std::vector<Point> gridPoints() {
    const Extended c = 0;
    const Extended r = 2;
    const int32_t n = GridPoints - 1;
    auto coordinate = [&](int32_t k) {
        return ((r * 2) * static_cast<Extended>(k)) / static_cast<Extended>(n) + (c - r);
    };
    std::vector<Point> points;
    for (int32_t i = 0; i <= n; ++i)
        for (int32_t j = 0; j <= n; ++j)
            points.push_back({coordinate(i), coordinate(j)});
    return points;
}

// One evaluation as TEq::Evaluate did it on the text: the variables into the name table, the
// prepared text interpreted, the codes into the flags.
Extended interpret(TEq& eq) {
    VarTable().SetValue(0, eq.Args[0].Value);
    VarTable().SetValue(1, eq.Args[1].Value);
    const CodedValue result = EvalExpr(eq.Text);
    eq.Error = result.code < 0;
    eq.Warning = result.code > 0;
    return result.value;
}

Extended compiled(TEq& eq) {
    return eq.Evaluate();
}

double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <typename Evaluate>
double sweepSeconds(TEq& eq, const std::vector<Point>& points, Evaluate evaluate) {
    const double start = cpuSeconds();
    for (const Point& p : points) {
        eq.SetArg(0, p.x);
        eq.SetArg(1, p.y);
        benchmark::DoNotOptimize(evaluate(eq));
    }
    return cpuSeconds() - start;
}

double muParserSeconds(mu::Parser& parser, double& x, double& y, const std::vector<Point>& points) {
    const double start = cpuSeconds();
    for (const Point& p : points) {
        x = static_cast<double>(p.x);
        y = static_cast<double>(p.y);
        benchmark::DoNotOptimize(parser.Eval());
    }
    return cpuSeconds() - start;
}

// Both parsers must compute the same function, or the comparison says nothing: their values
// agree at every point where ours is defined, up to the difference of the two precisions (and
// of e, which this language writes with ten digits).
bool sameFunction(TEq& eq, mu::Parser& parser, double& x, double& y,
                  const std::vector<Point>& points) {
    for (const Point& p : points) {
        eq.SetArg(0, p.x);
        eq.SetArg(1, p.y);
        const Extended ours = eq.Evaluate();
        x = static_cast<double>(p.x);
        y = static_cast<double>(p.y);
        const double theirs = parser.Eval();
        if (!eq.Warning &&
            std::fabs(static_cast<double>(ours) - theirs) > 1e-7 * (1 + std::fabs(theirs)))
            return false;
    }
    return true;
}

void BM_Evaluate(benchmark::State& state, const EvalCase& c) {
    TEq eq;
    eq.AddArg("x");
    eq.AddArg("y");
    eq.SetText(c.text);
    mu::Parser parser;
    double x = 0;
    double y = 0;
    parser.DefineVar("x", &x);
    parser.DefineVar("y", &y);
    parser.SetExpr(c.muParserText);
    const std::vector<Point> points = gridPoints();
    if (eq.Error || !sameFunction(eq, parser, x, y, points)) {
        state.SkipWithError("the two texts do not compute the same function");
        return;
    }

    double text = 0;
    double compiledForm = 0;
    double muParser = 0;
    for (auto _ : state) {
        text += sweepSeconds(eq, points, interpret);
        compiledForm += sweepSeconds(eq, points, compiled);
        muParser += muParserSeconds(parser, x, y, points);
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
