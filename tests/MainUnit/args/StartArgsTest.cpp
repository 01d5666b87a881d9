#include "MainUnit/StartArgs.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ArgsRow {
    const char* name;
    std::vector<std::string> args;
    bool help;
    const char* equation;  // nullptr: none
    const char* errorPart; // nullptr: understood
};

class StartArgsTest : public testing::TestWithParam<ArgsRow> {};

} // namespace

TEST_P(StartArgsTest, ReadsTheCommandLine) {
    const ArgsRow& row = GetParam();
    const StartRequest request = readStartArgs(row.args);
    if (row.errorPart != nullptr) {
        EXPECT_NE(request.error.find(row.errorPart), std::string::npos) << request.error;
        EXPECT_EQ(request.error.find('\n'), std::string::npos);
        return;
    }
    EXPECT_EQ(request.error, "");
    EXPECT_EQ(request.helpWanted, row.help);
    ASSERT_EQ(request.equation.has_value(), row.equation != nullptr);
    if (row.equation != nullptr) {
        EXPECT_EQ(*request.equation, row.equation);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, StartArgsTest,
    testing::Values(
        ArgsRow{"Nothing", {}, false, nullptr, nullptr},
        ArgsRow{"Equation", {"sin(x)*cos(y)"}, false, "sin(x)*cos(y)", nullptr},
        ArgsRow{"EquationWithSpaces", {"x * y"}, false, "x * y", nullptr},
        ArgsRow{"Help", {"--help"}, true, nullptr, nullptr},
        ArgsRow{"ShortHelp", {"-h"}, true, nullptr, nullptr},
        ArgsRow{"HelpAfterEquation", {"x", "--help"}, true, "x", nullptr},
        ArgsRow{"SignedEquationAfterDashes", {"--", "-x^2"}, false, "-x^2", nullptr},
        ArgsRow{"HelpAfterDashesIsAnEquation", {"--", "--help"}, false, "--help", nullptr},
        ArgsRow{"LoneDashIsAnEquation", {"-"}, false, "-", nullptr},
        ArgsRow{"UnknownOption", {"--colour"}, false, nullptr, "unknown option '--colour'"},
        ArgsRow{"SignedEquationWithoutDashes", {"-x^2"}, false, nullptr, "goes after \"--\""},
        ArgsRow{"ToolkitOption",
                {"-platform", "offscreen"},
                false,
                nullptr,
                "unknown option '-platform'"},
        ArgsRow{"TwoEquations", {"x", "y"}, false, nullptr, "more than one equation: 'x' and 'y'"}),
    [](const testing::TestParamInfo<ArgsRow>& info) { return info.param.name; });

TEST(StartUsageTest, NamesEveryOptionAndTheEquation) {
    std::ostringstream usage;
    printStartUsage(usage);
    EXPECT_EQ(usage.str().rfind("usage: orvex ", 0), 0u);
    for (const char* part : {"EQUATION", "--help, -h", "--no-restore", "Exit status"})
        EXPECT_NE(usage.str().find(part), std::string::npos) << part;
}

TEST(StartNoRestoreTest, AsksForTheDefaultsWithOrWithoutAnEquation) {
    EXPECT_FALSE(readStartArgs({"x"}).noRestore);
    const StartRequest both = readStartArgs({"--no-restore", "x"});
    EXPECT_TRUE(both.noRestore);
    EXPECT_EQ(both.equation.value_or(""), "x");
    EXPECT_EQ(both.error, "");
    // After "--" it is the equation, as every other word there.
    const StartRequest quoted = readStartArgs({"--", "--no-restore"});
    EXPECT_FALSE(quoted.noRestore);
    EXPECT_EQ(quoted.equation.value_or(""), "--no-restore");
}
