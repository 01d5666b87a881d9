/*
 * Runs typed texts through locateFault and compares the refusal code and the column it reports,
 * counted from 1 in characters, with a table of expected values. A second test feeds the result to
 * describeFault and checks the sentence shown for it. The last test uses generated texts to hold
 * locateFault against TEq::SetText, so that the two give the same code for the same text.
 */
#include "expr/FaultPlace.h"

#include "TextGenerator.h"
#include "expr/NameTables.h"
#include "expr/TEq.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct PlaceRow {
    // Becomes part of the test's name through the lambda at the end of the table, so it must be
    // unique and made of letters, digits or underscores only.
    const char* name;
    std::string typed;
    int32_t code;
    std::size_t column; // 0: no one character is to blame
};

class FaultPlaceTest : public testing::TestWithParam<PlaceRow> {};

// Wraps x in balanced parentheses, so the depth is the only thing wrong with the text. Twenty
// pairs are already expected to be refused as too complex.
std::string nested(int pairs) {
    return std::string(static_cast<std::size_t>(pairs), '(') + "x" +
           std::string(static_cast<std::size_t>(pairs), ')');
}

} // namespace

TEST_P(FaultPlaceTest, PointsAtTheCharacterAsTyped) {
    const PlaceRow& row = GetParam();
    const TextFault fault = locateFault(row.typed);
    EXPECT_EQ(fault.code, row.code);
    EXPECT_EQ(fault.column, row.column);
}

// The column refers to the text before spaces are dropped and literals replaced: in "2.5 * 1.25 y"
// the y is character 12. Characters are counted, not bytes, so in "\xCF\x80*(x" the parenthesis is
// at 3 although it is the fourth byte. A closer with no opener is blamed before an unclosed
// opener, which gives 4 for "(x))((", and too much nesting outranks a trailing operator.
INSTANTIATE_TEST_SUITE_P(
    Table, FaultPlaceTest,
    testing::Values(
        PlaceRow{"Accepted", "sin(x)*cos(y)", 0, 0}, PlaceRow{"TwoOperators", "x+*y", -2, 3},
        PlaceRow{"SignAfterOperator", "x^-1", -2, 3}, PlaceRow{"TwoOperands", "2x", -2, 2},
        PlaceRow{"OperandAfterCallAcrossSpaces", "sin(x)  y", -2, 9},
        PlaceRow{"CommaOutsideArguments", "x,y", -2, 2},
        PlaceRow{"PointBeginsNothing", ".5", -2, 1}, PlaceRow{"UnknownName", "x*z", -2, 3},
        PlaceRow{"ConstantThenLetter", "x*pie", -2, 5},
        PlaceRow{"ConstantAfterNumber", "2e", -2, 2}, PlaceRow{"NoSuchFunction", "2*Inv(x)", -2, 3},
        PlaceRow{"WrongArgumentCount", "LOG(2,x)+sin(x,y)", -2, 10},
        PlaceRow{"FunctionWithoutParentheses", "sin x", -2, 1},
        PlaceRow{"EmptyArgumentList", "sin()", -2, 4},
        PlaceRow{"EmptyPairInArguments", "sin(x+())", -2, 7},
        PlaceRow{"EmptyFirstArgument", "log(,x)", -2, 5},
        PlaceRow{"EmptyLastArgument", "log(x,)", -2, 7}, PlaceRow{"TrailingOperator", "x+", -2, 2},
        PlaceRow{"SignAlone", " - ", -2, 2}, PlaceRow{"TrailingOperatorInGroup", "(x-)", -2, 3},
        PlaceRow{"FaultInInnerGroup", "x*(y+(z))", -2, 7}, PlaceRow{"EmptyGroup", "x+()", -1, 3},
        PlaceRow{"EmptyGroupAlone", "()", -1, 1}, PlaceRow{"UnclosedFirst", "((x)", -2, 1},
        PlaceRow{"UnclosedLater", "(x)+(y", -2, 5}, PlaceRow{"CloserOfNothing", "x)", -2, 2},
        PlaceRow{"CloserBeforeUnclosed", "(x))((", -2, 4},
        PlaceRow{"CloserOfNothingWithEqualCounts", "x)+(y", -2, 2},
        PlaceRow{"AfterALiteral", "1.5x", -2, 4},
        PlaceRow{"AfterLiteralsWithSpaces", "2.5 * 1.25 y", -2, 12},
        PlaceRow{"InsideASplitLiteral", "1.5.5", -2, 4},
        PlaceRow{"LetterCase", "X+Sin(Y)+Q", -2, 10},
        PlaceRow{"NumberOutOfRange", "x+1e5000", -2, 3},
        PlaceRow{"NumberOutOfRangeWithSpaces", " 1 e 5000", -2, 2},
        PlaceRow{"CharactersNotBytes", "\xCF\x80*(x", -2, 3},
        PlaceRow{"StrayMultiByteCharacter", "x+\xCF\x80", -2, 3}, PlaceRow{"Empty", "", -1, 0},
        PlaceRow{"OnlySpaces", "   ", -1, 0}, PlaceRow{"TooComplex", nested(20), -3, 0},
        PlaceRow{"TooComplexBeforeAFault", nested(20) + "+", -3, 0}),
    [](const testing::TestParamInfo<PlaceRow>& info) { return info.param.name; });

TEST(FaultPlaceTest, SaysWhatAndWhere) {
    EXPECT_EQ(describeFault(locateFault("x+*y")), "syntax error at column 3");
    EXPECT_EQ(describeFault(locateFault("x+()")), "empty parentheses at column 3");
    // This text has the same code, -2, as a syntax error, so the wording has to depend on more
    // than the code.
    EXPECT_EQ(describeFault(locateFault("x+1e5000")), "number out of range at column 3");
    EXPECT_EQ(describeFault(locateFault(" ")), "the text is empty");
    EXPECT_EQ(describeFault(locateFault(nested(20))), "more than 20 sub-expressions");
    EXPECT_EQ(describeFault(locateFault("x*y")), "");
}

// Whatever the text, the code is the one SetText gives, the column lies within the text as typed,
// and the equation object's name table, to which its compiled form is bound, is left alone.
TEST(FaultPlaceTest, AgreesWithSetText) {
    TEq eq = surfaceEquation();
    TextGenerator texts(12);
    for (int i = 0; i < 3000; ++i) {
        const std::string typed = i % 2 == 0 ? texts.Typed() : texts.Raw();
        eq.SetText(typed);
        // Read after SetText, so that only locateFault stands between the two readings.
        const uint64_t revision = VarTable().Revision();
        const TextFault fault = locateFault(typed);
        ASSERT_EQ(fault.code, eq.ErrCode) << typed;
        // The size is in bytes and the column in characters, so this bound also holds for
        // multi-byte text.
        EXPECT_LE(fault.column, typed.size()) << typed;
        // Column 0 is expected in exactly three cases: the text is accepted, it is too complex, or
        // it is empty or all spaces.
        EXPECT_EQ(fault.column == 0, eq.ErrCode == 0 || eq.ErrCode == -3 ||
                                         typed.find_first_not_of(' ') == std::string::npos)
            << typed;
        EXPECT_EQ(VarTable().Revision(), revision);
    }
}
