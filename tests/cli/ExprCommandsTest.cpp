#include "CliRun.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

TEST(PrepareCommandTest, PrintsTheCodeAndThePreparedText) {
    const CliRun run = RunCliWith({"prepare", "e^(-x^2-y^2)"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "code=0\ntext=+((e^(-((x^2))-((y^2)))))\n");
    EXPECT_EQ(run.err, "");
}

TEST(PrepareCommandTest, RefusedTextStillPrintsThenFails) {
    const CliRun syntax = RunCliWith({"prepare", "Sin(x)+"});
    EXPECT_EQ(syntax.status, 1);
    EXPECT_EQ(syntax.out, "code=-2\ntext=SIN(x)+\n");
    EXPECT_EQ(syntax.err,
              "orvex-cli prepare: equation refused: code=-2 reason=syntax error at column 7: "
              "'+' has no operand after it\n");

    const CliRun range = RunCliWith({"prepare", "1e5000*x"});
    EXPECT_EQ(range.status, 1);
    EXPECT_EQ(range.out, "code=-2\ntext=1e5000*x\n");
    EXPECT_EQ(range.err, "orvex-cli prepare: equation refused: code=-2 reason=number out of range "
                         "at column 1: the largest number is about 1.19e4932\n");

    const CliRun empty = RunCliWith({"prepare", " "});
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.out, "code=-1\ntext=\n");
    EXPECT_EQ(empty.err, "orvex-cli prepare: equation refused: code=-1 reason=the text is empty\n");

    // An empty pair of parentheses is refused with the code of an empty text, but the text is not.
    const CliRun pair = RunCliWith({"prepare", "x + ()"});
    EXPECT_EQ(pair.out, "code=-1\ntext=x+()\n");
    EXPECT_EQ(pair.err,
              "orvex-cli prepare: equation refused: code=-1 reason=empty parentheses at column 5: "
              "nothing stands between '(' and ')'\n");
}

TEST(PrepareCommandTest, ReadsADashFromStandardInput) {
    const CliRun run = RunCliWith({"prepare", "-"}, "x+y*2\n");
    EXPECT_EQ(run.out, "code=0\ntext=+x+(y*2)\n");
    // Only one final newline goes; anything else is part of the text.
    EXPECT_EQ(RunCliWith({"prepare", "-"}, "x\n\n").out, "code=-2\ntext=x\n\n");
    std::string longText(99999, 'x');
    for (std::size_t i = 1; i < longText.size(); i += 2)
        longText[i] = '+';
    EXPECT_EQ(RunCliWith({"prepare", "-"}, longText).out.substr(0, 12), "code=0\ntext=");
}

TEST(EvalCommandTest, OneLinePerPair) {
    const CliRun run = RunCliWith({"eval", "ln(x)", "0", "0", "-1", "0", "1", "0"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "value=0 warn=1 err=0\n"
                       "value=0 warn=3 err=0\n"
                       "value=0 warn=0 err=0\n");
    EXPECT_EQ(run.err, "");
}

TEST(EvalCommandTest, ValuesInFullPrecision) {
    // The value is written as printf's %.21Lg writes it.
    char third[64];
    std::snprintf(third, sizeof third, "value=%.21Lg warn=0 err=0\n", 0.5L / 3 + 1e-3L);
    const CliRun run = RunCliWith({"eval", "x/3+y", "1", "0", "-1.5e3", "2", "+.5", "1e-3"});
    EXPECT_EQ(run.out, "value=0.333333333333333333342 warn=0 err=0\n"
                       "value=-498 warn=0 err=0\n" +
                           std::string(third));
}

TEST(EvalCommandTest, RefusedTextPrintsZerosThenFails) {
    const CliRun run = RunCliWith({"eval", "x+", "1", "2", "3", "4"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "value=0 warn=0 err=-2\nvalue=0 warn=0 err=-2\n");
    EXPECT_EQ(run.err, "orvex-cli eval: equation refused: code=-2 reason=syntax error at column 2: "
                       "'+' has no operand after it\n");
    const CliRun complex =
        RunCliWith({"eval", std::string(20, '(') + "x" + std::string(20, ')'), "1", "2"});
    EXPECT_EQ(complex.err,
              "orvex-cli eval: equation refused: code=-3 reason=more than 20 sub-expressions "
              "(the limit is 20)\n");
}

TEST(FormatCommandTest, FormatsWithTheGivenSeparator) {
    EXPECT_EQ(RunCliWith({"format", "9999.5"}).out, "1E4\n");
    EXPECT_EQ(RunCliWith({"format", "0.00001234"}).out, "1.234E-5\n");
    EXPECT_EQ(RunCliWith({"format", "-1234.5", "--separator", ","}).out, "-1235\n");
    EXPECT_EQ(RunCliWith({"format", "--separator", ",", "0.5"}).out, "0,5\n");
    EXPECT_EQ(RunCliWith({"format", "12345"}).status, 0);
}

struct UsageRow {
    const char* name;
    std::vector<std::string> args;
    const char* named; // the bad argument the message must name
};

class UsageErrorTest : public testing::TestWithParam<UsageRow> {};

TEST_P(UsageErrorTest, ExitsWithTwoAndOneLineNamingTheArgument) {
    const CliRun run = RunCliWith(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(GetParam().named), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, UsageErrorTest,
    testing::Values(UsageRow{"PrepareWithoutText", {"prepare"}, "TEXT"},
                    UsageRow{"PrepareExtra", {"prepare", "x", "y"}, "'y'"},
                    UsageRow{"EvalWithoutPair", {"eval", "x"}, "X1 Y1"},
                    UsageRow{"EvalHalfPair", {"eval", "x", "1", "2", "3"}, "'3'"},
                    UsageRow{"EvalNotANumber", {"eval", "x", "1", "abc"}, "'abc'"},
                    UsageRow{"EvalComma", {"eval", "x", "1,5", "2"}, "'1,5'"},
                    UsageRow{"EvalInfinity", {"eval", "x", "inf", "2"}, "'inf'"},
                    UsageRow{"EvalHex", {"eval", "x", "0x10", "2"}, "'0x10'"},
                    UsageRow{"EvalSpace", {"eval", "x", " 1", "2"}, "' 1'"},
                    UsageRow{"EvalPointAlone", {"eval", "x", ".", "2"}, "'.'"},
                    UsageRow{"EvalBareExponent", {"eval", "x", "1e", "2"}, "'1e'"},
                    UsageRow{"EvalTrailingSign", {"eval", "x", "1-", "2"}, "'1-'"},
                    UsageRow{"EvalOutOfRange", {"eval", "x", "1e5000", "2"}, "'1e5000'"},
                    UsageRow{"EvalHugeArgument",
                             {"eval", "x", std::string(5000, '1'), "0"},
                             "'1111111111111111111111111111111111111...'"},
                    UsageRow{"FormatWithoutValue", {"format"}, "V"},
                    UsageRow{"FormatNotANumber", {"format", "nan"}, "'nan'"},
                    UsageRow{"FormatTwoValues", {"format", "1", "2"}, "'2'"},
                    UsageRow{"FormatLongSeparator", {"format", "1", "--separator", "ab"}, "'ab'"},
                    UsageRow{
                        "FormatSeparatorMissing", {"format", "1", "--separator"}, "--separator"},
                    UsageRow{"FormatUnknownOption", {"format", "1", "--digits"}, "'--digits'"}),
    [](const testing::TestParamInfo<UsageRow>& info) { return info.param.name; });
