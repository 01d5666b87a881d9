#include "expr/Tokens.h"

#include "expr/NameTables.h"
#include "expr/NumberText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

TEST(CharClassTest, SortsEveryCharacterIntoItsClass) {
    for (char c : std::string("+-*/^"))
        EXPECT_EQ(CharClass(c), CharKind::Operator) << c;
    EXPECT_EQ(CharClass('('), CharKind::OpenParenthesis);
    for (char c : std::string("az#"))
        EXPECT_EQ(CharClass(c), CharKind::Name) << c;
    for (char c : std::string("AZ"))
        EXPECT_EQ(CharClass(c), CharKind::Function) << c;
    for (char c : std::string("09"))
        EXPECT_EQ(CharClass(c), CharKind::Digit) << c;
    for (char c : std::string("),._ \t\0@[`{", 12))
        EXPECT_EQ(CharClass(c), CharKind::Other) << int(c);
    // Bytes above 127 are negative where char is signed; they are Other all the same.
    for (int byte = 128; byte < 256; ++byte)
        EXPECT_EQ(CharClass(static_cast<char>(byte)), CharKind::Other) << byte;
}

TEST(OperatorCodeTest, KnowsTheFiveOperatorsAndNothingElse) {
    EXPECT_EQ(OperatorCode('+'), OperatorKind::Add);
    EXPECT_EQ(OperatorCode('-'), OperatorKind::Subtract);
    EXPECT_EQ(OperatorCode('*'), OperatorKind::Multiply);
    EXPECT_EQ(OperatorCode('/'), OperatorKind::Divide);
    EXPECT_EQ(OperatorCode('^'), OperatorKind::Power);
    for (char c : std::string("x(1,% "))
        EXPECT_EQ(OperatorCode(c), OperatorKind::None) << c;
}

struct SyntaxRow {
    const char* name;
    const char* text;
    bool valid;
};

class NumberSyntaxTest : public testing::TestWithParam<SyntaxRow> {};

TEST_P(NumberSyntaxTest, AcceptsExactlyTheNumberForms) {
    NumberSyntax syntax;
    bool number = false;
    for (char c : std::string_view(GetParam().text))
        number = syntax.feed(c);
    EXPECT_EQ(number, GetParam().valid) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, NumberSyntaxTest,
    testing::Values(
        SyntaxRow{"Integer", "12", true}, SyntaxRow{"TrailingPoint", "12.", true},
        SyntaxRow{"Fraction", "12.5", true}, SyntaxRow{"Exponent", "1e5", true},
        SyntaxRow{"SignedExponent", "1.5e-3", true}, SyntaxRow{"UpperExponent", "2.5E3", true},
        SyntaxRow{"LeadingSpacesAndSign", "  -7", true}, SyntaxRow{"PointAlone", ".", true},
        SyntaxRow{"ExponentAlone", "e5", true}, SyntaxRow{"Empty", "", false},
        SyntaxRow{"SignAlone", "+", false}, SyntaxRow{"ExponentWithoutDigits", "1e", false},
        SyntaxRow{"ExponentSignWithoutDigits", "1e-", false}, SyntaxRow{"TwoPoints", "1.5.", false},
        SyntaxRow{"Letter", "1x", false}, SyntaxRow{"TrailingSpace", "1 ", false}),
    [](const testing::TestParamInfo<SyntaxRow>& info) { return info.param.name; });

TEST(ScanNumberTest, TakesTheRunOfValidPrefixesAndLeavesTheRest) {
    struct Row {
        std::string_view text, number, rest;
    };
    const std::vector<Row> rows = {
        {"123+x", "123", "+x"},
        {"2e", "2", "e"},
        {"2e-x", "2", "e-x"},
        {"7", "7", ""},
        // It stops at the first invalid prefix and does not bridge an exponent.
        {"1e5", "1", "e5"},
        {"x1", "", "x1"},
    };
    for (const Row& row : rows) {
        std::string_view text = row.text;
        EXPECT_EQ(ScanNumber(text), row.number) << row.text;
        EXPECT_EQ(text, row.rest) << row.text;
    }
}

TEST(ScanNumberTest, TakesAHundredThousandDigits) {
    const std::string digits(100000, '7');
    std::string_view text = digits;
    EXPECT_EQ(ScanNumber(text).size(), digits.size());
    EXPECT_TRUE(text.empty());
}

TEST(ExtractGroupTest, TakesThroughTheMatchingParenthesis) {
    struct Row {
        std::string_view text, group, rest;
    };
    const std::vector<Row> rows = {
        {"(x+y)*2", "x+y", "*2"}, {"((a)(b))c", "(a)(b)", "c"},
        {"()", "", ""},           {"(x", "x", ""}, // no matching ")": the whole rest
        {"(x+(y)", "x+(y)", ""},                   // the inner pair closes, the outer does not
        {"(x))+y", "x", ")+y"}, // only up to the first ")" that brings the depth to 0
    };
    for (const Row& row : rows) {
        std::string_view text = row.text;
        EXPECT_EQ(ExtractGroup(text), row.group) << row.text;
        EXPECT_EQ(text, row.rest) << row.text;
    }
}

struct SplitRow {
    const char* name;
    const char* text;
    int32_t code;
    std::vector<std::string_view> args;
    const char* rest;
};

class SplitArgsTest : public testing::TestWithParam<SplitRow> {};

TEST_P(SplitArgsTest, ReadsTheArgumentList) {
    const SplitRow& row = GetParam();
    std::string_view text = row.text;
    const ArgList list = SplitArgs(text);
    EXPECT_EQ(list.code, row.code);
    // On a fault, the rest begins where the fault is.
    EXPECT_EQ(text, row.rest);
    if (row.code != 0)
        return;
    EXPECT_EQ(std::vector<std::string_view>(list.args.begin(), list.args.begin() + list.count),
              row.args);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SplitArgsTest,
    testing::Values(SplitRow{"One", "(x)*2", 0, {"x"}, "*2"},
                    SplitRow{"Two", "(2,x)", 0, {"2", "x"}, ""},
                    SplitRow{"NestedCommasStay", "(PWR(x,2),(y))", 0, {"PWR(x,2)", "(y)"}, ""},
                    SplitRow{"FiveOfSevenAndTheRestStays",
                             "(1,2,3,4,5,6,7)+x",
                             0,
                             {"1", "2", "3", "4", "5"},
                             "6,7)+x"},
                    SplitRow{"NoParenthesis", "x", 0, {}, "x"},
                    SplitRow{"OnlyOpenParenthesis", "(", 0, {}, "("},
                    SplitRow{"RunsToTheEndWithoutClosing", "(x,y+1", 0, {"x", "y+1"}, ""},
                    SplitRow{"EmptyList", "()", -2, {}, "()"},
                    SplitRow{"EmptyPairInside", "(x,())", -2, {}, "())"},
                    SplitRow{"EmptyPairAtArgumentStart", "(()+x)", -2, {}, "()+x)"},
                    SplitRow{"EmptyFirstArgument", "(,x)", -2, {}, ",x)"},
                    SplitRow{"EmptyLastArgument", "(x,)", -2, {}, ")"}),
    [](const testing::TestParamInfo<SplitRow>& info) { return info.param.name; });

class LookupTest : public testing::Test {
protected:
    void SetUp() override {
        VarTable().KeepVariablesOnly();
        VarTable().SetValue(0, 1.25L);
        VarTable().SetValue(1, -3);
    }
    void TearDown() override { VarTable().KeepVariablesOnly(); }
};

TEST_F(LookupTest, VariablesAndLiteralsByLongestName) {
    for (int i = 2; i <= 20; ++i)
        VarTable().AppendLiteral(100 + i);
    struct Row {
        std::string_view text;
        Extended value;
        std::string_view rest;
    };
    const std::vector<Row> rows = {
        {"x*y", 1.25L, "*y"}, {"y", -3, ""},
        {"a_2+1", 102, "+1"}, {"a_20*x", 120, "*x"}, // "a_2" matches too, but the longer name wins
        {"a_205", 120, "5"},                         // no entry 205: the longest name that exists
    };
    for (const Row& row : rows) {
        std::string_view text = row.text;
        const CodedValue found = LookupVar(text);
        EXPECT_EQ(found.code, 0) << row.text;
        EXPECT_EQ(found.value, row.value) << row.text;
        EXPECT_EQ(text, row.rest) << row.text;
    }
}

TEST_F(LookupTest, UnknownNamesLeaveTheTextAlone) {
    for (std::string_view unknown : {"z", "a_2", "e", "", "X"}) {
        std::string_view text = unknown;
        EXPECT_EQ(LookupVar(text).code, -2) << unknown;
        EXPECT_EQ(text, unknown);
    }
}

TEST(LookupConstTest, TriesEThenPiThenRad) {
    struct Row {
        std::string_view text;
        Extended value;
        std::string_view rest;
    };
    const std::vector<Row> rows = {
        {"e", 2.718281828L, ""},   {"pi*2", 3.141592653589793238462643383279502884L, "*2"},
        {"rad", 57.29577951L, ""}, {"pie", 3.141592653589793238462643383279502884L, "e"},
        {"ex", 2.718281828L, "x"},
    };
    for (const Row& row : rows) {
        std::string_view text = row.text;
        const CodedValue found = LookupConst(text);
        EXPECT_EQ(found.code, 0) << row.text;
        EXPECT_EQ(found.value, row.value) << row.text;
        EXPECT_EQ(text, row.rest) << row.text;
    }
    std::string_view unknown = "ra";
    EXPECT_EQ(LookupConst(unknown).code, -2);
    EXPECT_EQ(unknown, "ra");
}
