// The compiled form behind TEq::Evaluate against the text interpreter that defines the results:
// for many generated texts and every point of a few definition sets, the same value to the last
// bit, the same code and flags, and the same random draws.

#include "PointSets.h"
#include "TextGenerator.h"
#include "expr/Evaluate.h"
#include "expr/Functions.h"
#include "expr/NameTables.h"
#include "expr/Normalize.h"
#include "expr/Random.h"
#include "expr/TEq.h"
#include "expr/compiled/Compiled.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

// One evaluation's outcome as TEq shows it.
struct Outcome {
    Extended value = 0;
    bool error = false;
    int32_t errCode = 0;
    bool warning = false;
    int32_t warnCode = 0;
    // The next random number after the evaluation, which tells how many it drew.
    Extended nextRandom = 0;
};

Outcome fieldsOf(const TEq& eq, Extended value) {
    return {value, eq.Error, eq.ErrCode, eq.Warning, eq.WarnCode, RandomValue()};
}

// What TEq must show when EvalExpr gives this result.
Outcome expected(const CodedValue& result) {
    Outcome o;
    o.value = result.value;
    o.error = result.code < 0;
    o.errCode = o.error ? ExprCode::EvaluationFailed : 0;
    o.warning = result.code > 0;
    o.warnCode = o.warning ? result.code : 0;
    o.nextRandom = RandomValue();
    return o;
}

testing::AssertionResult same(const Outcome& want, const Outcome& got) {
    if (SameBits(want.value, got.value) && want.error == got.error && want.errCode == got.errCode &&
        want.warning == got.warning && want.warnCode == got.warnCode &&
        SameBits(want.nextRandom, got.nextRandom))
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "value " << Describe(got.value) << " (want " << Describe(want.value) << "), Error "
           << got.error << " ErrCode " << got.errCode << " Warning " << got.warning << " WarnCode "
           << got.warnCode << " (want " << want.error << " " << want.errCode << " " << want.warning
           << " " << want.warnCode << "), next random " << Describe(got.nextRandom) << " (want "
           << Describe(want.nextRandom) << ")";
}

// Tallies what the generated texts exercised, so that a generator that stopped producing a kind
// of case shows up as a failure rather than as a quietly weaker test.
struct Coverage {
    std::set<int32_t> refusals;
    std::set<int32_t> evaluationCodes;
    std::set<std::string> functionsEvaluated;

    void noteFunctions(const std::string& prepared) {
        for (const FunctionEntry& f : functions()) {
            const std::string name = std::string(f.name) + "(";
            const std::size_t at = prepared.find(name);
            // "SIN(" inside "ASIN(" is not a call of SIN.
            if (at != std::string::npos &&
                (at == 0 || prepared[at - 1] < 'A' || prepared[at - 1] > 'Z'))
                functionsEvaluated.insert(name);
        }
    }
};

class CompiledExprTest : public testing::Test {
protected:
    void TearDown() override { VarTable().KeepVariablesOnly(); }

    // EvalExpr on the text TEq holds, then TEq::Evaluate, both from the same random seed.
    void expectSameAt(const std::string& typed, Point p, uint64_t seed) {
        VarTable().SetValue(0, p.x);
        VarTable().SetValue(1, p.y);
        seedRandomValue(seed);
        const Outcome want =
            eq.Error ? Outcome{0, eq.Error, eq.ErrCode, eq.Warning, eq.WarnCode, RandomValue()}
                     : expected(EvalExpr(eq.Text));
        eq.SetArg(0, p.x);
        eq.SetArg(1, p.y);
        seedRandomValue(seed);
        const Extended value = eq.Evaluate();
        const Outcome got = fieldsOf(eq, value);
        EXPECT_TRUE(same(want, got)) << "text \"" << typed << "\" held as \"" << eq.Text
                                     << "\" at x = " << Describe(p.x) << ", y = " << Describe(p.y);
        if (!want.error)
            coverage.evaluationCodes.insert(want.warning ? want.warnCode : 0);
        else if (!refused)
            coverage.evaluationCodes.insert(want.errCode);
    }

    void checkEverywhere(const std::string& typed, const std::vector<Point>& points,
                         uint64_t seed) {
        eq.SetText(typed);
        refused = eq.Error;
        if (refused)
            coverage.refusals.insert(eq.ErrCode);
        else
            coverage.noteFunctions(eq.Text);
        for (const Point& p : points) {
            expectSameAt(typed, p, seed++);
            if (HasFailure())
                return; // one text's report is enough to go on
        }
    }

    TEq eq = surfaceEquation();
    bool refused = false;
    Coverage coverage;
};

} // namespace

TEST_F(CompiledExprTest, GeneratedTextsGiveTheInterpretersResultsBitForBit) {
    std::vector<std::vector<Point>> sets;
    for (const PointSet& set : DefinitionSets())
        sets.push_back(PointsOf(set));
    TextGenerator texts(20240611);
    uint64_t seed = 1;
    for (int i = 0; i < 500 && !HasFailure(); ++i) {
        const std::string typed = texts.Typed();
        for (const std::vector<Point>& points : sets)
            checkEverywhere(typed, points, seed += 1000);
    }
    EXPECT_EQ(coverage.refusals,
              (std::set<int32_t>{ExprCode::Empty, ExprCode::SyntaxError, ExprCode::TooComplex}));
    EXPECT_EQ(coverage.evaluationCodes,
              (std::set<int32_t>{0, ExprCode::DivisionByZero, ExprCode::Overflow,
                                 ExprCode::InvalidOperation}));
    EXPECT_EQ(coverage.functionsEvaluated.size(), functions().size());
}

// The literals are read from the name table as it stands: another object's SetText rebuilds it,
// renaming, revaluing or dropping them, and the text goes on reading whatever its names now
// mean, or fails where a name is gone (-255, which then sticks until the next SetText).
TEST_F(CompiledExprTest, FollowsTheNameTableThatAnotherObjectRebuilt) {
    TEq other = surfaceEquation();
    struct Row {
        const char* text;
        const char* otherText;
    };
    const std::vector<Row> rows = {
        {"x*0.5 + y*2.5", "1.25 + 7.75*x"},       // the same names, other values
        {"x*0.5 + y*2.5", "x + 3.5"},             // a_3 is gone
        {"x*0.5 + y*2.5", "y"},                   // every literal is gone
        {"0.5 + #*x", "0.25 + 0.75 + 1.5 + 2.5"}, // more literals than before
        {"pwr(x, 0.5) + 1e300*1e300*y", ""},      // an empty text leaves the table alone
    };
    for (const Row& row : rows) {
        eq.SetText(row.text);
        ASSERT_FALSE(eq.Error) << row.text;
        other.SetText(row.otherText);
        uint64_t seed = 7;
        for (const Point& p : PointsOf(GridSet({0, 0}, {2, 2}, 4)))
            expectSameAt(row.text, p, seed++);
    }
    EXPECT_TRUE(coverage.evaluationCodes.count(ExprCode::EvaluationFailed));
}

// Calls and powers remember their results by their arguments. Over the largest grid a function of
// x alone meets each value 100 times in a row, one of y alone every 100 evaluations, and one of
// both never again, so that the remembered results are found, kept apart and replaced.
TEST_F(CompiledExprTest, RemembersResultsOverTheLargestGrid) {
    const std::vector<std::string> texts = {
        "sin(x) + cos(y) + exp(x*y)",
        "pwr(x, y) + log(y, x) + sqr(x)^y + (x+y)^2",
        "ln(x) + atanh(y) + 1/tan(x*y)",
        "#*sin(x) + #^y",
    };
    uint64_t seed = 11;
    for (const std::string& text : texts)
        checkEverywhere(text, PointsOf(GridSet({0, 0}, {3, 3}, 99)), seed += 10000);
}

// Any text at all, run as a compiled form and by EvalExpr: signs and operators in any order,
// unbalanced parentheses, unknown names and functions, characters that end an evaluation early.
TEST(CompiledExprRawTest, AnyTextGivesTheInterpretersResult) {
    std::string literals = "0.5+1e-3+2.5";
    for (int i = 0; i < 17; ++i)
        literals += "+1.25";
    ASSERT_TRUE(NormalizeExpr(literals)); // a_2 ... a_20
    const std::vector<std::string> fixed = {"",
                                            "+",
                                            "x)",
                                            "+x)+y",
                                            "xy",
                                            "+SIN",
                                            "+SIN(",
                                            "+SIN()",
                                            "+SIN(+x,+y)",
                                            "+PWR(+x)",
                                            "+LOG(+x,+y,+x)",
                                            "+INV(+x)",
                                            "+(1/x)+#",
                                            "+#+#*#",
                                            "+a_20",
                                            "+a_2_",
                                            "1e5000",
                                            "+x+",
                                            "*x",
                                            "++x",
                                            "+x-+y",
                                            "+((x)",
                                            "+(x))",
                                            "-(-(-x))",
                                            "+x,y",
                                            "+ATAN(+x",
                                            "+e+pi+rad",
                                            "+epi",
                                            "#x",
                                            "+(x)(y)"};
    TextGenerator texts(77);
    std::vector<std::string> all = fixed;
    for (int i = 0; i < 20000; ++i)
        all.push_back(texts.Raw());

    const std::vector<Point> points = {{0, 0}, {1.5L, -2}, {-3, 0.25L}, {1e4000L, 1e-4000L}};
    uint64_t seed = 3;
    for (const std::string& text : all) {
        CompiledExpr form(text, VarTable());
        for (const Point& p : points) {
            VarTable().SetValue(0, p.x);
            VarTable().SetValue(1, p.y);
            seedRandomValue(seed);
            const CodedValue want = EvalExpr(text);
            const Extended wantNext = RandomValue();
            seedRandomValue(seed++);
            const CodedValue got = form.Run(VarTable());
            const Extended gotNext = RandomValue();
            ASSERT_TRUE(SameBits(want.value, got.value) && want.code == got.code &&
                        SameBits(wantNext, gotNext))
                << "text \"" << text << "\" at x = " << Describe(p.x) << ", y = " << Describe(p.y)
                << ": " << Describe(got.value) << " code " << got.code << " (want "
                << Describe(want.value) << " code " << want.code << ")";
        }
    }
    VarTable().KeepVariablesOnly();
}
