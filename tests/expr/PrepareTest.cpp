#include "expr/Prepare.h"

#include "expr/NameTables.h"
#include "expr/Normalize.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct PrepareRow {
    const char* name;
    const char* typed;
    const char* prepared;
};

class PrepareExprTest : public testing::TestWithParam<PrepareRow> {
protected:
    void TearDown() override { VarTable().KeepVariablesOnly(); }
};

} // namespace

// Texts with z and w show the insertion mechanism only (the check refuses those names), so the
// preparation is called directly on the normalised text.
TEST_P(PrepareExprTest, InsertsSignsAndPriorityParentheses) {
    std::string text = GetParam().typed;
    ASSERT_TRUE(NormalizeExpr(text));
    EXPECT_EQ(PrepareExpr(text), GetParam().prepared);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedTable, PrepareExprTest,
    testing::Values(PrepareRow{"Variable", "x", "+x"}, PrepareRow{"Negated", "-x", "-x"},
                    PrepareRow{"Sum", "x+y", "+x+y"},
                    PrepareRow{"ProductLast", "x+y*2", "+x+(y*2)"},
                    PrepareRow{"ProductFirst", "x*y+z", "+(x*y)+z"},
                    PrepareRow{"ProductAndQuotient", "x-y*z/2", "+x-(y*z/2)"},
                    PrepareRow{"PowerInProduct", "x*y^z", "+(x*(y^z))"},
                    PrepareRow{"RiseAndFall", "x*y^z*w+1", "+(x*(y^z)*w)+1"},
                    PrepareRow{"TwoPowers", "x^y*z^2+1", "+((x^y)*(z^2))+1"},
                    PrepareRow{"SumOfPowers", "x^2+y^2", "+((x^2))+((y^2))"},
                    PrepareRow{"NegatedPower", "-x^2", "-((x^2))"},
                    PrepareRow{"PowerChain", "2^3^2", "+((2^3^2))"},
                    PrepareRow{"GroupProduct", "(x+y)*(x-y)", "+((+x+y)*(+x-y))"},
                    PrepareRow{"NestedGroups", "((x))", "+(+(+x))"},
                    PrepareRow{"PowerOfCall", "sin(x)^2", "+((SIN(+x)^2))"},
                    PrepareRow{"ProductOfCalls", "sin(x)*log(2,y)", "+(SIN(+x)*LOG(+2,+y))"},
                    PrepareRow{"ArgumentsPrepared", "pwr(x*y,2)+1", "+PWR(+(x*y),+2)+1"},
                    PrepareRow{"Gaussian", "e^(-x^2-y^2)", "+((e^(-((x^2))-((y^2)))))"}),
    [](const testing::TestParamInfo<PrepareRow>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    MoreCases, PrepareExprTest,
    testing::Values(PrepareRow{"GroupAfterHigherPriority", "x*(y+1)^2", "+(x*((+y+1)^2))"},
                    PrepareRow{"LiteralArgument", "pwr(x, 0.5)", "+PWR(+x,+a_2)"},
                    PrepareRow{"FallByTwoThenRise", "x^2+y*3", "+((x^2))+(y*3)"},
                    PrepareRow{"QuotientOfPowers", "x^2/y^3-1", "+((x^2)/(y^3))-1"},
                    PrepareRow{"SignedArguments", "log(-x,-y)", "+LOG(-x,-y)"},
                    PrepareRow{"CallInsideCall", "sin(cos(x)*2)", "+SIN(+(COS(+x)*2))"},
                    PrepareRow{"Reciprocal", "1/x", "+(1/x)"}),
    [](const testing::TestParamInfo<PrepareRow>& info) { return info.param.name; });

TEST(OperatorPriorityTest, PowerOverProductOverSum) {
    EXPECT_EQ(OperatorPriority(OperatorKind::Power), 2);
    EXPECT_EQ(OperatorPriority(OperatorKind::Multiply), 1);
    EXPECT_EQ(OperatorPriority(OperatorKind::Divide), 1);
    EXPECT_EQ(OperatorPriority(OperatorKind::Add), 0);
    EXPECT_EQ(OperatorPriority(OperatorKind::Subtract), 0);
    EXPECT_EQ(OperatorPriority(OperatorKind::None), 0);
}
