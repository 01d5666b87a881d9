// Compares evaluation along rows with evaluation point by point, bit for bit. The row form of a
// text, run along a row, must give at every point the interpreter's value and code, and draw the
// random numbers it draws (a text with one "#" at most: with more, the row form draws step by
// step, and the equation object evaluates such texts point by point). The equation object's
// EvaluateGrid, one row at a time and over a grid shared out over threads, must leave every
// value, flag, argument and the name table as SetArg and Evaluate at each point in turn leave
// them.

#include "FuzzSupport.h"
#include "expr/CodedValue.h"
#include "expr/Evaluate.h"
#include "expr/NameTables.h"
#include "expr/Random.h"
#include "expr/TEq.h"
#include "expr/compiled/Compiled.h"
#include "expr/compiled/RowPlan.h"
#include "expr/compiled/RowRunner.h"
#include "support/EvaluateRow.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The interpreter recurses once per open group; raw bytes nested deeper than this would only
// measure the stack of the harness.
constexpr int deepestRawNesting = 200;

int nesting(const std::string& text) {
    int depth = 0;
    int deepest = 0;
    for (char c : text) {
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        deepest = depth > deepest ? depth : deepest;
    }
    return deepest;
}

// The x and the y values of the harness's points, as a grid of rows.
std::vector<Extended> axis(bool ofX) {
    std::vector<Extended> values;
    for (const Point& p : evaluationPoints())
        values.push_back(ofX ? p.x : p.y);
    return values;
}

// Any text, run as a row form on two rows with one runner, so that the second row reuses what
// the first one kept.
void compareOnText(const std::string& text, const std::string& typed) {
    if (nesting(text) > deepestRawNesting)
        return;
    TVarTable& table = VarTable();
    const CompiledExpr form(text, table);
    if (form.RandomSteps() > 1)
        return;
    const RowPlan plan(form.Steps());
    std::vector<Extended> literals;
    readLiterals(plan, table, literals);
    RowRunner runner;
    const std::vector<Extended> ys = axis(false);
    std::vector<CodedValue> got(ys.size());
    for (Extended x : axis(true)) {
        seedRandomValue(7);
        runner.Run(plan, literals, x, ys.data(), ys.size(), got.data());
        const Extended gotNext = RandomValue();
        seedRandomValue(7);
        for (std::size_t j = 0; j < ys.size(); ++j) {
            table.SetValue(0, x);
            table.SetValue(1, ys[j]);
            const CodedValue want = EvalExpr(text);
            require(want.code == got[j].code, "a row gives another code than the interpreter",
                    typed);
            require(sameBits(want.value, got[j].value),
                    "a row gives another value than the interpreter", typed);
        }
        require(sameBits(RandomValue(), gotNext), "a row draws other random numbers", typed);
    }
}

struct After {
    std::vector<Extended> values;
    std::vector<bool> warnings;
    TEq eq;
    Extended tableX;
    Extended tableY;
    Extended nextRandom;
};

After afterOf(const std::vector<EvaluatedPoint>& points, const TEq& eq) {
    After a{{},           {}, eq, VarTable().Entries()[0].Value, VarTable().Entries()[1].Value,
            RandomValue()};
    for (const EvaluatedPoint& p : points) {
        a.values.push_back(p.Value);
        a.warnings.push_back(p.Warning);
    }
    return a;
}

void requireSame(const After& want, const After& got, const char* what, const std::string& typed) {
    for (std::size_t k = 0; k < want.values.size(); ++k) {
        require(sameBits(want.values[k], got.values[k]), what, typed);
        require(want.warnings[k] == got.warnings[k], what, typed);
    }
    require(want.eq.Error == got.eq.Error && want.eq.ErrCode == got.eq.ErrCode &&
                want.eq.Warning == got.eq.Warning && want.eq.WarnCode == got.eq.WarnCode,
            what, typed);
    require(sameBits(want.eq.Args[0].Value, got.eq.Args[0].Value) &&
                sameBits(want.eq.Args[1].Value, got.eq.Args[1].Value),
            what, typed);
    require(sameBits(want.tableX, got.tableX) && sameBits(want.tableY, got.tableY), what, typed);
    require(sameBits(want.nextRandom, got.nextRandom), what, typed);
}

// The equation object over the grid of the harness's points: point by point, by rows, and as a
// grid shared out over two threads even though it is small.
void compareThroughTheObject(const TEq& start, const std::string& typed) {
    const std::vector<Extended> xs = axis(true);
    const std::vector<Extended> ys = axis(false);

    TEq pointByPoint = start;
    std::vector<EvaluatedPoint> points;
    seedRandomValue(11);
    for (Extended x : xs) {
        for (Extended y : ys) {
            pointByPoint.SetArg(0, x);
            pointByPoint.SetArg(1, y);
            const Extended value = pointByPoint.Evaluate();
            points.push_back({value, pointByPoint.Warning});
        }
    }
    const After want = afterOf(points, pointByPoint);

    TEq rows = start;
    points.clear();
    seedRandomValue(11);
    for (Extended x : xs) {
        const std::vector<EvaluatedPoint> row = EvaluateRow(rows, x, ys);
        points.insert(points.end(), row.begin(), row.end());
    }
    requireSame(want, afterOf(points, rows), "a grid of one row differs from Evaluate", typed);

    TEq grid = start;
    points.clear();
    seedRandomValue(11);
    auto collect = [&](std::size_t, const std::vector<EvaluatedPoint>& r) {
        points.insert(points.end(), r.begin(), r.end());
    };
    grid.EvaluateGrid(xs, ys, collect, GridSharing{2, std::chrono::nanoseconds(0)});
    requireSame(want, afterOf(points, grid), "EvaluateGrid differs from Evaluate", typed);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string typed(reinterpret_cast<const char*>(data), size);
    TEq eq = surfaceEquation();
    // Builds the name table's literals from the text, as the program's SetText does.
    eq.SetText(typed);
    compareOnText(typed, typed);
    compareOnText(eq.Text, typed);
    compareThroughTheObject(eq, typed);
    // Another object's text renames the literals: the first text may now fail part way.
    TEq other = surfaceEquation();
    other.SetText("1.5*x+2.5e-3");
    compareThroughTheObject(eq, typed);
    return 0;
}
