#include "expr/TEq.h"

#include "ExtendedCompare.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// An equation object as the program makes it: the variables x and y.
class TEqTest : public testing::Test {
protected:
    Extended at(Extended x, Extended y = 0) {
        eq.SetArg(0, x);
        eq.SetArg(1, y);
        return eq.Evaluate();
    }

    void expectCodes(bool error, int32_t errCode, bool warning, int32_t warnCode) {
        EXPECT_EQ(eq.Error, error);
        EXPECT_EQ(eq.ErrCode, errCode);
        EXPECT_EQ(eq.Warning, warning);
        EXPECT_EQ(eq.WarnCode, warnCode);
    }

    TEq eq = surfaceEquation();
};

} // namespace

TEST(TEqCreateTest, StartsEmptyAndCutsNamesToTenCharacters) {
    TEq eq;
    EXPECT_EQ(eq.Text, "");
    EXPECT_FALSE(eq.Error);
    EXPECT_FALSE(eq.Warning);
    EXPECT_EQ(eq.ErrCode, 0);
    EXPECT_EQ(eq.WarnCode, 0);
    EXPECT_TRUE(eq.Args.empty());
    eq.AddArg("abcdefghijkl");
    eq.AddArg("y");
    ASSERT_EQ(eq.Args.size(), 2u);
    EXPECT_EQ(eq.Args[0].Name, "abcdefghij");
    EXPECT_EQ(eq.Args[0].Value, 0);
    EXPECT_EQ(eq.Args[1].Name, "y");
}

TEST(TEqCreateTest, ASurfaceEquationHasXThenY) {
    TEq eq = surfaceEquation();
    EXPECT_EQ(eq.Text, "");
    EXPECT_FALSE(eq.Error);
    EXPECT_EQ(eq.ErrCode, 0);
    ASSERT_EQ(eq.Args.size(), 2u);
    EXPECT_EQ(eq.Args[0].Name, "x");
    EXPECT_EQ(eq.Args[1].Name, "y");
    eq.SetText("x-2*y");
    eq.SetArg(0, 5);
    eq.SetArg(1, 1);
    EXPECT_EQ(eq.Evaluate(), 3);
}

TEST_F(TEqTest, HoldsThePreparedTextAndEvaluatesIt) {
    eq.SetText("x");
    EXPECT_EQ(eq.Text, "+x");
    EXPECT_EQ(at(3), 3);
    expectCodes(false, 0, false, 0);

    eq.SetText("sin(x)^2");
    EXPECT_EQ(eq.Text, "+((SIN(+x)^2))");
    eq.SetText("x+y*2");
    EXPECT_EQ(eq.Text, "+x+(y*2)");
    EXPECT_EQ(at(1, 2), 5);
    eq.SetText("pwr(x, 0.5)");
    EXPECT_EQ(eq.Text, "+PWR(+x,+a_2)");
    EXPECT_TRUE(WithinUlps(3, at(9), powerUlps));
    eq.SetText("-x^2");
    EXPECT_TRUE(WithinUlps(-9, at(3), powerUlps));
    eq.SetText("a_2+1.5");
    EXPECT_EQ(at(0), 3);
}

TEST_F(TEqTest, ValuesReachTheEngineOnlyAtEvaluate) {
    eq.SetText("x-y");
    eq.SetArg(0, 10);
    eq.SetArg(1, 4);
    eq.SetText("x*y"); // does not read the values
    EXPECT_EQ(eq.Evaluate(), 40);
    eq.SetArg(1, 5);
    EXPECT_EQ(eq.Evaluate(), 50); // x stays in use until it is set again
}

TEST_F(TEqTest, RefusedTextsKeepTheirCodeAndTheNormalisedText) {
    eq.SetText("");
    expectCodes(true, -1, false, 0);
    EXPECT_EQ(at(1), 0);
    eq.SetText("   ");
    EXPECT_EQ(eq.ErrCode, -1);
    eq.SetText("Sin(X)+");
    EXPECT_EQ(eq.ErrCode, -2);
    EXPECT_EQ(eq.Text, "SIN(x)+");
    eq.SetText(std::string(20, '(') + "x" + std::string(20, ')'));
    EXPECT_EQ(eq.ErrCode, -3);
    EXPECT_EQ(eq.Evaluate(), 0);
    EXPECT_EQ(eq.Reason, "");
}

TEST_F(TEqTest, WarningsComeAndGoWithEachEvaluation) {
    eq.SetText("1/x");
    EXPECT_EQ(at(0), 0);
    expectCodes(false, 0, true, 1);
    EXPECT_EQ(at(2), 0.5L);
    expectCodes(false, 0, false, 0);
    eq.SetText("sqrt(-1)+1");
    EXPECT_EQ(at(0), 1);
    expectCodes(false, 0, false, 0);
    eq.SetText("ln(x)");
    at(-1);
    expectCodes(false, 0, true, 3);
    eq.SetText("exp(x)");
    at(20000);
    expectCodes(false, 0, true, 2);
}

TEST_F(TEqTest, RefusedTextKeepsTheLastWarning) {
    eq.SetText("ln(x)");
    at(0);
    ASSERT_TRUE(eq.Warning);
    eq.SetText("x+");
    expectCodes(true, -2, true, 1);
    EXPECT_EQ(eq.Evaluate(), 0);
    expectCodes(true, -2, true, 1); // a refused text changes nothing at Evaluate
    eq.SetText("x");
    EXPECT_TRUE(eq.Warning); // until the next evaluation
    at(1);
    expectCodes(false, 0, false, 0);
}

TEST_F(TEqTest, FailedEvaluationIsStickyUntilTheNextSetText) {
    // The name table is shared: another object's text drops this one's literal a_2, so the
    // prepared text no longer reads.
    eq.SetText("1/x");
    at(0);
    ASSERT_TRUE(eq.Warning);
    eq.SetText("x+0.5");
    TEq other;
    other.SetText("y");
    EXPECT_EQ(at(1), 0);
    expectCodes(true, -255, false, 0);

    TEq restore;
    restore.SetText("2.5"); // a_2 exists again, but the failure stays
    EXPECT_EQ(at(1), 0);
    expectCodes(true, -255, false, 0);

    eq.SetText("x+0.5");
    EXPECT_EQ(at(1), 1.5L);
    expectCodes(false, 0, false, 0);
}

TEST_F(TEqTest, NumberBeyondTheRangeIsRefusedWithAReason) {
    eq.SetText("ln(x)");
    at(0);
    for (const std::string& text : std::vector<std::string>{
             "1e5000", "x*2.5e4933+1", "1" + std::string(4940, '0'), "1e5000+x+"}) {
        eq.SetText(text);
        expectCodes(true, -2, true, 1);
        EXPECT_EQ(eq.Reason, "number out of range") << text.substr(0, 20);
        EXPECT_EQ(eq.Evaluate(), 0);
    }
    eq.SetText("1e-5000+x"); // below the smallest magnitude: 0, no refusal
    EXPECT_EQ(eq.Reason, "");
    EXPECT_FALSE(eq.Error);
    EXPECT_EQ(at(2), 2);
}

TEST_F(TEqTest, ErrorAndWarningNeverBothAfterEvaluate) {
    const char* texts[] = {"1/x", "ln(x)", "exp(x)", "x", "log(x,y)", "pwr(x,y)", "acosh(x)"};
    const Extended values[] = {-2, -1, 0, 0.5L, 1, 3, 20000};
    for (const char* text : texts) {
        eq.SetText(text);
        for (Extended x : values)
            for (Extended y : values) {
                const Extended z = at(x, y);
                EXPECT_FALSE(eq.Error && eq.Warning) << text;
                if (eq.Warning) {
                    EXPECT_EQ(z, 0) << text;
                }
            }
    }
}

TEST(TEqUnusualUseTest, EvaluateBeforeAnyTextGivesZero) {
    TEq eq;
    EXPECT_EQ(eq.Evaluate(), 0);
    EXPECT_FALSE(eq.Error);
    EXPECT_FALSE(eq.Warning);
}
