#include "expr/Check.h"

#include "expr/NameTables.h"
#include "expr/Normalize.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct CheckRow {
    const char* name;
    const char* typed; // normalised before the check, as SetText does
    int32_t code;
};

int32_t checkTyped(const std::string& typed, int& counter) {
    std::string text = typed;
    EXPECT_TRUE(NormalizeExpr(text));
    return CheckExpr(text, counter);
}

int32_t checkTyped(const std::string& typed) {
    int counter = 0;
    return checkTyped(typed, counter);
}

std::string nested(int pairs, const std::string& core) {
    return std::string(pairs, '(') + core + std::string(pairs, ')');
}

std::string joined(int groups, const std::string& group) {
    std::string text = group;
    for (int i = 1; i < groups; ++i)
        text += "+" + group;
    return text;
}

class CheckExprTest : public testing::TestWithParam<CheckRow> {
protected:
    void TearDown() override { VarTable().KeepVariablesOnly(); }
};

} // namespace

TEST_P(CheckExprTest, AnswersWithItsCode) {
    EXPECT_EQ(checkTyped(GetParam().typed), GetParam().code) << GetParam().typed;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CheckExprTest,
    testing::Values(
        CheckRow{"Variable", "x", 0}, CheckRow{"Sign", "-x", 0},
        CheckRow{"SignInGroup", "x+(-y)", 0}, CheckRow{"SignInNestedGroup", "-(-x)", 0},
        CheckRow{"DoubleGroup", "((x))", 0}, CheckRow{"AllConstants", "e*pi/rad", 0},
        CheckRow{"Random", "#+x", 0}, CheckRow{"Literal", "1.5*x^2.5e1", 0},
        CheckRow{"TwoArguments", "log(2,x)+pwr(x,y)", 0},
        CheckRow{"SignedArguments", "pwr(-x,-(y))", 0},
        CheckRow{"LnOfZeroIsNotEvaluated", "ln(0)", 0},
        CheckRow{"ConstantThenVariable", "ex", -2}, // e then x: two operands
        CheckRow{"Empty", "", -1}, CheckRow{"OnlySpaces", "   ", -1},
        CheckRow{"EmptyGroup", "x+()", -1}, CheckRow{"EmptyGroupInArgument", "sin((),x)", -2},
        CheckRow{"EmptyArgumentList", "sin()", -2}, CheckRow{"EmptyArgument", "log(,x)", -2},
        CheckRow{"SignBeforeExponent", "x^-1", -2}, CheckRow{"OperatorAfterOperator", "x*-1", -2},
        CheckRow{"DoubleSign", "--x", -2}, CheckRow{"ImpliedProduct", "2x", -2},
        CheckRow{"NumberBeforeGroup", "2(x+1)", -2}, CheckRow{"NameBeforeGroup", "x(y)", -2},
        CheckRow{"GroupBeforeGroup", "(x)(y)", -2}, CheckRow{"CallBeforeName", "sin(x)y", -2},
        CheckRow{"UnknownName", "z", -2}, CheckRow{"PiThenE", "pie", -2},
        CheckRow{"NoFunctionInv", "inv(x)", -2}, CheckRow{"LogWithOneArgument", "log(x)", -2},
        CheckRow{"SinWithTwo", "sin(x,y)", -2}, CheckRow{"PwrWithThree", "pwr(x,y,1)", -2},
        CheckRow{"SixArguments", "sin(1,2,3,4,5,6)", -2},
        CheckRow{"FunctionWithoutParenthesis", "sin x", -2},
        CheckRow{"FunctionNameInsideName", "xsin(y)", -2}, CheckRow{"Comma", "x,y", -2},
        CheckRow{"LeadingPoint", ".5", -2}, CheckRow{"PointBetweenNames", "x.y", -2},
        CheckRow{"EndsWithOperator", "x+", -2}, CheckRow{"SignAlone", "+", -2},
        CheckRow{"MoreOpening", "(x", -2}, CheckRow{"MoreClosing", "x)", -2},
        CheckRow{"BalancedButCrossed", ")x(", -2}, CheckRow{"StrayClosing", "(x))+((y)", -2},
        CheckRow{"FaultInFirstArgument", "log(x+,y)", -2}, CheckRow{"Tab", "x\t+y", -2},
        CheckRow{"Underscore", "x_", -2}, CheckRow{"NonAscii", "x+\xc3\xa9", -2},
        CheckRow{"UnknownLiteralName", "a_3", -2}),
    [](const testing::TestParamInfo<CheckRow>& info) { return info.param.name; });

TEST(CheckExprLimitTest, TwentySubExpressionsAtMost) {
    // The whole text counts once, every group and every argument once more.
    EXPECT_EQ(checkTyped(nested(19, "x")), 0);
    EXPECT_EQ(checkTyped(nested(20, "x")), -3);
    EXPECT_EQ(checkTyped(joined(19, "(x)")), 0);
    EXPECT_EQ(checkTyped(joined(20, "(x)")), -3);
    EXPECT_EQ(checkTyped(joined(19, "sin(x)")), 0);
    EXPECT_EQ(checkTyped(joined(20, "sin(x)")), -3);
    VarTable().KeepVariablesOnly();
}

TEST(CheckExprLimitTest, CountsArgumentsAndStopsAtTheTwentyFirst) {
    int counter = 0;
    EXPECT_EQ(checkTyped("sin(x)", counter), 0);
    EXPECT_EQ(counter, 2);
    counter = 0;
    EXPECT_EQ(checkTyped("log(2,x)", counter), 0);
    EXPECT_EQ(counter, 3);
    // The counter is shared and never goes down: 9 calls with 2 arguments each fill it up.
    counter = 0;
    EXPECT_EQ(checkTyped(joined(9, "log(2,x)"), counter), 0);
    EXPECT_EQ(counter, 19);
    EXPECT_EQ(checkTyped(joined(10, "log(2,x)")), -3);
    // The limit is met before a fault that lies further on.
    EXPECT_EQ(checkTyped(nested(20, "x") + "+"), -3);
    EXPECT_EQ(checkTyped(joined(20, "(x)") + "+z"), -3);
    // The empty text touches no counter.
    counter = 0;
    EXPECT_EQ(CheckExpr("", counter), -1);
    EXPECT_EQ(counter, 0);
    VarTable().KeepVariablesOnly();
}
