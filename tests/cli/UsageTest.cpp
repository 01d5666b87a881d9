// The usage of orvex-cli: asked for, it goes to standard output; given instead of a command, it
// goes with the error to standard error.

#include "CliRun.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

// The line of the usage that describes the option, empty when there is none.
std::string lineOf(const std::string& usage, const std::string& option) {
    std::istringstream lines(usage);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("  " + option + " ", 0) == 0)
            return line;
    return {};
}

TEST(Usage, HelpPrintsItOnStandardOutput) {
    const std::string usage = RunCliWith({"--help"}).out;
    EXPECT_NE(usage.find("usage: orvex-cli"), std::string::npos) << usage;
    for (const char* ask : {"--help", "-h", "help"}) {
        const CliRun run = RunCliWith({ask});
        EXPECT_EQ(run.status, ExitOk) << ask;
        EXPECT_EQ(run.out, usage) << ask;
        EXPECT_EQ(run.err, "") << ask;
    }
}

TEST(Usage, NamesEveryCommand) {
    const std::string usage = RunCliWith({"--help"}).out;
    for (const Command& c : allCommands())
        EXPECT_NE(usage.find(std::string("  orvex-cli ") + c.usage + "\n"), std::string::npos)
            << c.name;
}

TEST(Usage, GivesEverySceneOptionWithItsDefault) {
    const std::string usage = RunCliWith({"--help"}).out;
    const struct {
        const char* option;
        const char* byDefault;
    } rows[] = {
        {"--size WxH", "(default 568x298)"},
        {"--scale R", "(default 1)"},
        {"--mode render|scale|center", "(default: the Scale item selected, render drawing)"},
        {"--view xy|yz|xz|oblique", "(default xz)"},
        {"--tilt DEG", "(default 0)"},
        {"--turn DEG", "(default 0)"},
        {"--center X,Y,Z", "(default 0,0,0)"},
        {"--radius X,Y,Z", "(default 1,1,1)"},
        {"--density N", "(default 30 in render drawing, 20 in wireframe)"},
        {"--base-size N", "(default 5)"},
        {"--color-sign", "(default off)"},
        {"--hide-positive", "(default shown)"},
        {"--hide-negative", "(default shown)"},
        {"--hide-defset", "(default shown)"},
        {"--no-range-box", "(default shown)"},
        {"--axes-in-list", "(default on top)"},
        {"--colors parts|height|diverging|shaded", "(default parts)"},
        {"--edges on|off|auto", "(default on)"},
        {"--axis-numbers", "(default off)"},
        {"--title", "(default off)"},
    };
    for (const auto& row : rows)
        EXPECT_NE(lineOf(usage, row.option).find(row.byDefault), std::string::npos)
            << row.option << " in:\n"
            << usage;
    // What render refuses for a PNG picture is said where the sides' range is.
    EXPECT_NE(lineOf(usage, "--size WxH").find("sides 0 to 8192, at least 1x1 for PNG"),
              std::string::npos)
        << usage;
}

TEST(Usage, ListsTheExitStatuses) {
    const std::string usage = RunCliWith({"--help"}).out;
    for (const char* status :
         {"\n  0  success\n", "\n  1  ", "\n  2  ", "\n  3  an output file could not be written"})
        EXPECT_NE(usage.find(status), std::string::npos) << status << " in:\n" << usage;
}

TEST(Usage, WithoutACommandItGoesToStandardError) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, std::vector<std::string>{"draw"}}) {
        const CliRun run = RunCliWith(args);
        EXPECT_EQ(run.status, ExitUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("usage: orvex-cli"), std::string::npos) << run.err;
    }
}

} // namespace
