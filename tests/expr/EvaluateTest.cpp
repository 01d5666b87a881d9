#include "expr/Evaluate.h"

#include "ExtendedCompare.h"
#include "expr/Functions.h"
#include "expr/NameTables.h"
#include "expr/Random.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Sets x, y and the literal entries a_2, a_3, ... before each evaluation.
class EvalExprTest : public testing::Test {
protected:
    void SetUp() override { VarTable().KeepVariablesOnly(); }
    void TearDown() override { VarTable().KeepVariablesOnly(); }

    CodedValue eval(const std::string& text, Extended x = 0, Extended y = 0) {
        VarTable().SetValue(0, x);
        VarTable().SetValue(1, y);
        return EvalExpr(text);
    }
};

struct EvalRow {
    const char* text;
    Extended x, y;
    Extended value;
    int32_t code;
};

} // namespace

TEST_F(EvalExprTest, ExactResults) {
    const std::vector<EvalRow> rows = {
        {"+2-3-4", 0, 0, -5, 0}, // one level: strictly left to right
        {"+2+3*4", 0, 0, 20, 0}, // no priorities in the evaluator
        {"+2+(3*4)", 0, 0, 14, 0},
        {"+x+(y*2)", 1, 2, 5, 0},
        {"-x", 3, 0, -3, 0},
        {"x*2", 3, 0, 6, 0}, // a missing sign reads as "+"
        {"", 0, 0, 0, 0},
        {"+(+(+x))", 7, 0, 7, 0},
        {"+e", 0, 0, 2.718281828L, 0},
        {"+rad", 0, 0, 57.29577951L, 0},
        {"+pi", 0, 0, 3.141592653589793238462643383279502884L, 0},
        {"+12345678901234567890", 0, 0, 12345678901234567890.0L, 0},
        {"+SQR(+x)-ABS(+y)", -3, -4, 5, 0},
        {"+LOG(+2,+8)", 0, 0, 3, 0},
        {"+x*-y", 2, 3, -1, 0},    // of two operators in a row the later one counts
        {"+x+y)*100", 2, 3, 5, 0}, // a character that begins no token ends the reading
        {"+x,y", 2, 3, 2, 0},
    };
    for (const EvalRow& row : rows) {
        const CodedValue result = eval(row.text, row.x, row.y);
        EXPECT_EQ(result.code, row.code) << row.text;
        EXPECT_EQ(result.value, row.value) << row.text;
    }
}

TEST_F(EvalExprTest, PowersUpToRounding) {
    // "^" applies from left to right too: (2^3)^2.
    EXPECT_TRUE(WithinUlps(64, eval("+((2^3^2))").value, powerUlps));
    // A leading minus applies to the whole power.
    EXPECT_TRUE(WithinUlps(-9, eval("-((x^2))", 3).value, powerUlps));
}

TEST_F(EvalExprTest, FaultsEndTheEvaluationWithValueZero) {
    VarTable().AppendLiteral(0.5L); // a_2
    const std::vector<EvalRow> rows = {
        {"+(1/x)", 0, 0, 0, 1},
        {"+(0/x)", 0, 0, 0, 3},
        {"+PWR(+x,+a_2)", -4, 0, 0, 3},
        {"+PWR(+x,+a_2)", 0, 0, 0, 0},
        // The first argument's fault ends it, although the second is fine.
        {"+LOG(+(1/x),+2)", 0, 0, 0, 1},
        {"+LOG(+2,+(x/0))", 0, 0, 0, 3},
        {"+x*x*x", 1e2000L, 0, 0, 2},
        {"+EXP(+x)+1", 12000, 0, 0, 2},
        {"+1+SQRT(+x)", -1, 0, 1, 0}, // the root of a negative number is 0, not a fault
        // Below the smallest magnitude: a denormal or 0, never a fault.
        {"+x*x", 1e-3000L, 0, 0, 0},
    };
    for (const EvalRow& row : rows) {
        const CodedValue result = eval(row.text, row.x, row.y);
        EXPECT_EQ(result.code, row.code) << row.text << " at x=" << static_cast<double>(row.x);
        EXPECT_EQ(result.value, row.value) << row.text;
    }
}

TEST_F(EvalExprTest, TextsOutsideThePreparedFormFailWith255) {
    // Negative codes of token routines and nested evaluations all fold into -255.
    for (const char* text : {"+z", "+x+z", "+(+z)", "+SIN(+z)", "+INV(+x)", "+SIN(+x,+y)",
                             "+LOG(+x)", "+SIN()", "+x(y)", "+2x", "+SIN", "+a_2"}) {
        const CodedValue result = eval(text, 1, 1);
        EXPECT_EQ(result.code, -255) << text;
        EXPECT_EQ(result.value, 0) << text;
    }
}

TEST_F(EvalExprTest, LongestLiteralNameIsRead) {
    for (int i = 2; i <= 20; ++i)
        VarTable().AppendLiteral(i * 10);
    EXPECT_EQ(eval("+a_20").value, 200);
    EXPECT_EQ(eval("+a_2").value, 20);
}

TEST_F(EvalExprTest, RandomNumberIsDrawnAtEveryEvaluation) {
    seedRandomValue(7);
    const Extended first = eval("+#").value;
    const Extended second = eval("+#").value;
    seedRandomValue(7);
    EXPECT_EQ(eval("+#").value, first);
    EXPECT_EQ(eval("+#").value, second);
    EXPECT_NE(first, second);
    EXPECT_EQ(eval("+#-#").code, 0);
}

TEST(ApplyOperatorTest, ArithmeticAndFaults) {
    struct Row {
        OperatorKind op;
        Extended v, acc, value;
        int32_t code;
    };
    const Extended max = std::numeric_limits<Extended>::max();
    const std::vector<Row> rows = {
        {OperatorKind::Add, 2, 5, 7, 0},        {OperatorKind::Subtract, 2, 5, 3, 0},
        {OperatorKind::Multiply, 2, 5, 10, 0},  {OperatorKind::Divide, 2, 5, 2.5L, 0},
        {OperatorKind::Power, 0, 5, 1, 0},      {OperatorKind::Divide, 0, 5, 0, 1},
        {OperatorKind::Divide, 0, -5, 0, 1},    {OperatorKind::Divide, 0, 0, 0, 3},
        {OperatorKind::Add, max, max, 0, 2},    {OperatorKind::Subtract, max, -max, 0, 2},
        {OperatorKind::Multiply, 2, max, 0, 2}, {OperatorKind::Divide, 1e-4000L, 1e4000L, 0, 2},
        {OperatorKind::None, 1, 1, 0, -2},
    };
    for (const Row& row : rows) {
        const CodedValue result = ApplyOperator(row.op, row.v, row.acc);
        EXPECT_EQ(result.code, row.code) << static_cast<int>(row.op);
        EXPECT_EQ(result.value, row.value) << static_cast<int>(row.op);
    }
}

TEST(ApplyFunctionTest, NameAndArgumentCountSelectTheFunction) {
    for (const FunctionEntry& f : functions()) {
        const std::string name(f.name);
        if (f.Arity() == 1) {
            EXPECT_NE(ApplyFunction(name, {0.5L}).code, -2) << name;
            EXPECT_EQ(ApplyFunction(name, {0.5L, 2}).code, -2) << name;
        } else {
            EXPECT_EQ(ApplyFunction(name, {2, 2}).code, 0) << name;
            EXPECT_EQ(ApplyFunction(name, {2}).code, -2) << name;
        }
        EXPECT_EQ(ApplyFunction(name, {}).code, -2) << name;
    }
    for (const char* name : {"INV", "sin", "SINX", "", "LOGS"})
        EXPECT_EQ(ApplyFunction(name, {1}).code, -2) << name;
    EXPECT_EQ(ApplyFunction("SIN", {1, 2, 3, 4, 5}).code, -2);
    EXPECT_TRUE(WithinUlps(1024, ApplyFunction("PWR", {2, 10}).value, powerUlps));
}
