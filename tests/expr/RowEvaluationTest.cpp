// Evaluating a whole row, or a whole grid, at once against evaluating its points one after the
// other: the same values to the last bit, the same flags after every point, the same fields,
// arguments and name table afterwards, and the same random draws.

#include "PointSets.h"
#include "TextGenerator.h"
#include "expr/Evaluate.h"
#include "expr/NameTables.h"
#include "expr/Normalize.h"
#include "expr/Random.h"
#include "expr/TEq.h"
#include "expr/compiled/Compiled.h"
#include "expr/compiled/RowPlan.h"
#include "expr/compiled/RowRunner.h"
#include "support/EvaluateRow.h"

#include <chrono>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

using Limits = std::numeric_limits<Extended>;

// What an evaluation leaves behind, beyond the values it returned.
struct After {
    bool error = false;
    int32_t errCode = 0;
    bool warning = false;
    int32_t warnCode = 0;
    Extended argX = 0;
    Extended argY = 0;
    Extended tableX = 0;
    Extended tableY = 0;
    // The next random number, which tells how many were drawn.
    Extended nextRandom = 0;
};

After afterOf(const TEq& eq) {
    const std::vector<TArg>& table = VarTable().Entries();
    return {eq.Error,         eq.ErrCode,     eq.Warning,     eq.WarnCode,  eq.Args[0].Value,
            eq.Args[1].Value, table[0].Value, table[1].Value, RandomValue()};
}

struct Outcome {
    std::vector<EvaluatedPoint> points;
    After after;
};

// The definition of the results: SetArg and Evaluate at every point in row order.
Outcome pointByPoint(TEq& eq, const PointSet& set, uint64_t seed) {
    seedRandomValue(seed);
    Outcome o;
    for (const Point& p : PointsOf(set)) {
        eq.SetArg(0, p.x);
        eq.SetArg(1, p.y);
        const Extended value = eq.Evaluate();
        o.points.push_back({value, eq.Warning});
    }
    o.after = afterOf(eq);
    return o;
}

Outcome byRows(TEq& eq, const PointSet& set, uint64_t seed) {
    seedRandomValue(seed);
    Outcome o;
    for (Extended x : set.xs) {
        const std::vector<EvaluatedPoint> row = EvaluateRow(eq, x, set.ys);
        o.points.insert(o.points.end(), row.begin(), row.end());
    }
    o.after = afterOf(eq);
    return o;
}

// Shared out over the threads even where one would do, so that they are always exercised.
Outcome byGrid(TEq& eq, const PointSet& set, uint64_t seed, unsigned threads) {
    seedRandomValue(seed);
    Outcome o;
    std::size_t nextRow = 0;
    auto collect = [&](std::size_t i, const std::vector<EvaluatedPoint>& row) {
        EXPECT_EQ(i, nextRow++);
        o.points.insert(o.points.end(), row.begin(), row.end());
    };
    eq.EvaluateGrid(set.xs, set.ys, collect, GridSharing{threads, std::chrono::nanoseconds(0)});
    o.after = afterOf(eq);
    return o;
}

testing::AssertionResult same(const Outcome& want, const Outcome& got) {
    if (want.points.size() != got.points.size())
        return testing::AssertionFailure()
               << got.points.size() << " points (want " << want.points.size() << ")";
    for (std::size_t k = 0; k < want.points.size(); ++k) {
        const EvaluatedPoint& w = want.points[k];
        const EvaluatedPoint& g = got.points[k];
        if (!SameBits(w.Value, g.Value) || w.Warning != g.Warning)
            return testing::AssertionFailure()
                   << "point " << k << ": " << Describe(g.Value) << " warning " << g.Warning
                   << " (want " << Describe(w.Value) << " warning " << w.Warning << ")";
    }
    const After& w = want.after;
    const After& g = got.after;
    if (w.error != g.error || w.errCode != g.errCode || w.warning != g.warning ||
        w.warnCode != g.warnCode)
        return testing::AssertionFailure()
               << "fields " << g.error << " " << g.errCode << " " << g.warning << " " << g.warnCode
               << " (want " << w.error << " " << w.errCode << " " << w.warning << " " << w.warnCode
               << ")";
    if (!SameBits(w.argX, g.argX) || !SameBits(w.argY, g.argY))
        return testing::AssertionFailure()
               << "arguments " << Describe(g.argX) << ", " << Describe(g.argY) << " (want "
               << Describe(w.argX) << ", " << Describe(w.argY) << ")";
    if (!SameBits(w.tableX, g.tableX) || !SameBits(w.tableY, g.tableY))
        return testing::AssertionFailure()
               << "table " << Describe(g.tableX) << ", " << Describe(g.tableY) << " (want "
               << Describe(w.tableX) << ", " << Describe(w.tableY) << ")";
    if (!SameBits(w.nextRandom, g.nextRandom))
        return testing::AssertionFailure() << "a different number of random draws";
    return testing::AssertionSuccess();
}

class RowEvaluationTest : public testing::Test {
protected:
    void TearDown() override { VarTable().KeepVariablesOnly(); }

    // A fault and a set Warning from an earlier text, which a refused text keeps.
    void startFrom(const char* text, const char* otherText) {
        eq.SetText("ln(x-2)");
        eq.SetArg(0, 0);
        eq.SetArg(1, 0);
        eq.Evaluate();
        eq.SetText(text);
        if (otherText != nullptr)
            other.SetText(otherText);
    }

    TEq eq = surfaceEquation();
    TEq other = surfaceEquation();
};

// A table of texts with faults at some points only, failures, "#" and a refused text. Where
// another text is given, another object sets it afterwards and renames or drops the literals,
// so that the first text fails (-255) where no arithmetic fault came first, and that sticks.
struct Case {
    const char* name;
    const char* text;
    const char* otherText;
};

const std::vector<Case>& cases() {
    static const std::vector<Case> table = {
        {"logarithm", "ln(x)", nullptr},
        {"quotient", "1/(x-y)", nullptr},
        {"roots", "sqrt(x*y) - sqrt(-x) + sqrt(y)", nullptr},
        {"power overflow", "pwr(10, x*4000) + pwr(y, 3000)", nullptr},
        {"negative bases", "pwr(x, y) + x^y + (y-x)^0.5", nullptr},
        {"domains", "atanh(x) + acoth(y) + asin(x*y) + acosh(y+x)", nullptr},
        {"logarithm bases", "log(x, y) + log(y+1, x)", nullptr},
        {"bases fixed along a row", "log(x, y) + pwr(x, y) + pwr(2.5, y*x) + x^(y/2)", nullptr},
        {"base one", "log(1, y+2) * log(0.5, y)", nullptr},
        {"zero and negative bases", "pwr(x-x, y) + pwr(-2, y) + log(x-x, y+3)", nullptr},
        {"tangents", "cot(x*y) + tan(x)/coth(y)", nullptr},
        {"exponent overflow", "exp(x*12000) - sinh(y*12000)", nullptr},
        {"product overflow", "x*y*1e4932*y - y", nullptr},
        {"underflow is no fault", "x*1e-4940*y/3 + y*x", nullptr},
        {"y alone", "sin(y)*cos(y) + 1/y + ln(y)^2", nullptr},
        {"smooth", "sin(x*3)*cos(y*3)+0.5*e^(-x^2-y^2)", nullptr},
        {"one random", "#*x + y", nullptr},
        {"two randoms", "# + #*ln(y)", nullptr},
        {"refused", "x+*", nullptr},
        {"failure after faults", "ln(y) + x*2.5", "x"},
        {"failure in a later row", "ln(x) + y*2.5", "x"},
        {"failure after random", "#/(y+2) + x*2.5", "x"},
        {"renamed literals", "x*0.5 + y*2.5", "1.25 + 7.75*x"},
    };
    return table;
}

TEST_F(RowEvaluationTest, RowsGiveThePointByPointResults) {
    // Steps of 1/2 from -2 to 2: zero, one, and integral and fractional exponents.
    const PointSet set = GridSet({0, 0}, {2, 2}, 8);
    uint64_t seed = 5;
    for (const Case& c : cases()) {
        startFrom(c.text, c.otherText);
        TEq reference = eq;
        const Outcome want = pointByPoint(reference, set, ++seed);
        EXPECT_TRUE(same(want, byRows(eq, set, seed))) << c.name;
    }
}

TEST_F(RowEvaluationTest, GridsOnSeveralThreadsGiveThePointByPointResults) {
    // The largest grid of the sampling keeps the threads busy together for a while.
    const std::vector<PointSet> sets = {GridSet({0.25L, 0}, {1, 1}, 99),
                                        GridSet({0, 0}, {2, 2}, 16)};
    uint64_t seed = 9;
    for (const Case& c : cases()) {
        for (const PointSet& set : sets) {
            for (unsigned threads : {1u, 2u, 3u}) {
                startFrom(c.text, c.otherText);
                TEq reference = eq;
                const Outcome want = pointByPoint(reference, set, ++seed);
                EXPECT_TRUE(same(want, byGrid(eq, set, seed, threads)))
                    << c.name << ", " << set.xs.size() << " rows on " << threads << " threads";
            }
        }
    }
}

// Generated texts over sets with overflowing, underflowing and special values: every code, every
// function, refused texts, "#" anywhere.
TEST_F(RowEvaluationTest, GeneratedTextsGiveThePointByPointResults) {
    TextGenerator texts(4711);
    std::set<int32_t> lastCodes;
    uint64_t seed = 1;
    for (int i = 0; i < 300 && !HasFailure(); ++i) {
        const std::string typed = texts.Typed();
        for (const PointSet& set : DefinitionSets()) {
            eq.SetText(typed);
            const TEq start = eq;
            TEq reference = start;
            TEq rows = start;
            TEq grid = start;
            const Outcome want = pointByPoint(reference, set, seed += 100);
            EXPECT_TRUE(same(want, byRows(rows, set, seed))) << "rows of \"" << typed << "\"";
            EXPECT_TRUE(same(want, byGrid(grid, set, seed, 2))) << "grid of \"" << typed << "\"";
            if (!reference.Error)
                lastCodes.insert(reference.WarnCode);
        }
    }
    EXPECT_EQ(lastCodes, (std::set<int32_t>{0, ExprCode::DivisionByZero, ExprCode::Overflow,
                                            ExprCode::InvalidOperation}));
}

// The row form run directly on any text at all, against the interpreter at each point of the row.
// A text with several "#" is left out: the row form draws them step by step, and the equation
// object evaluates such texts point by point.
TEST(RowFormTest, AnyTextGivesTheInterpretersResultAlongARow) {
    std::string literals = "0.5+1e-3+2.5";
    for (int i = 0; i < 17; ++i)
        literals += "+1.25";
    ASSERT_TRUE(NormalizeExpr(literals)); // a_2 ... a_20
    std::vector<std::string> texts = {
        "",         "+",        "x)",       "+x)+y",  "xy",  "+SIN(",   "+SIN()",  "+PWR(+x)",
        "+INV(+y)", "+(1/y)+#", "+a_20",    "1e5000", "+x+", "*y",      "++y",     "+y-+x",
        "+((y)",    "+(y))",    "-(-(-y))", "+y,x",   "+#x", "+(y)(x)", "+y*x+(y", "+(y)*(x)"};
    TextGenerator generator(78);
    for (int i = 0; i < 20000; ++i)
        texts.push_back(generator.Raw());

    const std::vector<Extended> xs = {0, -3, 1e4000L};
    const std::vector<Extended> ys = {0,       1.5L, -2, 0.25L, 1e-4000L, -0.0L, Limits::infinity(),
                                      1e4000L, -1,   1,  2};
    std::vector<CodedValue> got(ys.size());
    uint64_t seed = 3;
    for (const std::string& text : texts) {
        const CompiledExpr form(text, VarTable());
        if (form.RandomSteps() > 1)
            continue;
        const RowPlan plan(form.Steps());
        std::vector<Extended> literals;
        readLiterals(plan, VarTable(), literals);
        // One runner for all rows, so that the later ones take the rows of y alone it kept.
        RowRunner runner;
        for (Extended x : xs) {
            seedRandomValue(++seed);
            runner.Run(plan, literals, x, ys.data(), ys.size(), got.data());
            const Extended gotNext = RandomValue();
            seedRandomValue(seed);
            for (std::size_t j = 0; j < ys.size(); ++j) {
                VarTable().SetValue(0, x);
                VarTable().SetValue(1, ys[j]);
                const CodedValue want = EvalExpr(text);
                ASSERT_TRUE(SameBits(want.value, got[j].value) && want.code == got[j].code)
                    << "text \"" << text << "\" at x = " << Describe(x)
                    << ", y = " << Describe(ys[j]) << ": " << Describe(got[j].value) << " code "
                    << got[j].code << " (want " << Describe(want.value) << " code " << want.code
                    << ")";
            }
            ASSERT_TRUE(SameBits(RandomValue(), gotNext)) << "draws of \"" << text << "\"";
        }
    }
    VarTable().KeepVariablesOnly();
}

// The rows of y alone are kept from row to row; other y values, or a literal of another value,
// must not find the old ones.
TEST(RowFormTest, KeptRowsFollowTheYValuesAndTheLiterals) {
    std::string literals = "0.5+1.5";
    ASSERT_TRUE(NormalizeExpr(literals)); // a_2, a_3
    const std::string text = "+(SIN(+y)*a_2)+(a_3/y)+x";
    const CompiledExpr form(text, VarTable());
    const RowPlan plan(form.Steps());
    ASSERT_GT(plan.KeptRows(), 0u);
    struct Row {
        const char* change;
        std::vector<Extended> ys;
        Extended a2;
    };
    const std::vector<Row> rows = {
        {"first", {0, 1, 2, 3}, 0.5L},          {"same again", {0, 1, 2, 3}, 0.5L},
        {"other y", {0, 1, 2, 4}, 0.5L},        {"signed zero", {-0.0L, 1, 2, 4}, 0.5L},
        {"other literal", {-0.0L, 1, 2, 4}, 8}, {"fewer points", {-0.0L, 1}, 8},
    };
    RowRunner runner;
    std::vector<CodedValue> got(4);
    std::vector<Extended> values;
    for (const Row& row : rows) {
        VarTable().SetValue(2, row.a2);
        readLiterals(plan, VarTable(), values);
        runner.Run(plan, values, 7, row.ys.data(), row.ys.size(), got.data());
        for (std::size_t j = 0; j < row.ys.size(); ++j) {
            VarTable().SetValue(0, 7);
            VarTable().SetValue(1, row.ys[j]);
            const CodedValue want = EvalExpr(text);
            EXPECT_TRUE(SameBits(want.value, got[j].value) && want.code == got[j].code)
                << row.change << ", point " << j << ": " << Describe(got[j].value) << " (want "
                << Describe(want.value) << ")";
        }
    }
    VarTable().KeepVariablesOnly();
}

} // namespace
