#pragma once

// What the evaluation benchmarks share: the grid they sweep, the thread's CPU clock, the text
// interpreter as TEq::Evaluate used to run it, and the check that muParser's text computes the
// same function as ours.

#include "expr/CodedValue.h"
#include "expr/Evaluate.h"
#include "expr/NameTables.h"
#include "expr/TEq.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <muParser.h>
#include <vector>

constexpr int GridPoints = 100;

// The grid of the program's sampling over [-2, 2] x [-2, 2], 100 points per axis.
inline std::vector<Extended> GridAxis() {
    const Extended c = 0;
    const Extended r = 2;
    const int32_t n = GridPoints - 1;
    std::vector<Extended> axis;
    for (int32_t k = 0; k <= n; ++k)
        axis.push_back(((r * 2) * static_cast<Extended>(k)) / static_cast<Extended>(n) + (c - r));
    return axis;
}

struct GridPoint {
    Extended x;
    Extended y;
};

// The grid's points in the order of the sampling: x outer, y inner.
inline std::vector<GridPoint> GridPointsInOrder() {
    const std::vector<Extended> axis = GridAxis();
    std::vector<GridPoint> points;
    for (Extended x : axis)
        for (Extended y : axis)
            points.push_back({x, y});
    return points;
}

// One evaluation as TEq::Evaluate did it on the text: the variables into the name table, the
// prepared text interpreted, the codes into the flags.
inline Extended Interpret(TEq& eq) {
    VarTable().SetValue(0, eq.Args[0].Value);
    VarTable().SetValue(1, eq.Args[1].Value);
    const CodedValue result = EvalExpr(eq.Text);
    eq.Error = result.code < 0;
    eq.Warning = result.code > 0;
    return result.value;
}

inline double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The CPU seconds of evaluating every point with SetArg and the given evaluation.
template <typename Evaluate>
double SweepSeconds(TEq& eq, const std::vector<GridPoint>& points, Evaluate evaluate) {
    const double start = CpuSeconds();
    for (const GridPoint& p : points) {
        eq.SetArg(0, p.x);
        eq.SetArg(1, p.y);
        benchmark::DoNotOptimize(evaluate(eq));
    }
    return CpuSeconds() - start;
}

// muParser with its variables x and y, evaluating a text one point at a time.
class MuParserPeer {
public:
    explicit MuParserPeer(const char* text) {
        parser_.DefineVar("x", &x_);
        parser_.DefineVar("y", &y_);
        parser_.SetExpr(text);
    }
    MuParserPeer(const MuParserPeer&) = delete;
    MuParserPeer& operator=(const MuParserPeer&) = delete;

    double At(Extended x, Extended y) {
        x_ = static_cast<double>(x);
        y_ = static_cast<double>(y);
        return parser_.Eval();
    }
    double SweepSeconds(const std::vector<GridPoint>& points) {
        const double start = CpuSeconds();
        for (const GridPoint& p : points)
            benchmark::DoNotOptimize(At(p.x, p.y));
        return CpuSeconds() - start;
    }

private:
    mu::Parser parser_;
    double x_ = 0;
    double y_ = 0;
};

// Both parsers must compute the same function, or the comparison says nothing: their values
// agree at every point where ours is defined, up to the difference of the two precisions (and
// of e, which this language writes with ten digits).
inline bool SameFunction(TEq& eq, MuParserPeer& peer) {
    for (const GridPoint& p : GridPointsInOrder()) {
        eq.SetArg(0, p.x);
        eq.SetArg(1, p.y);
        const Extended ours = eq.Evaluate();
        const double theirs = peer.At(p.x, p.y);
        if (!eq.Warning &&
            std::fabs(static_cast<double>(ours) - theirs) > 1e-7 * (1 + std::fabs(theirs)))
            return false;
    }
    return true;
}
