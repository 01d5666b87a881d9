// The manual page of orvex-cli describes every flag of the display options, a number's with the
// bounds and the default that the usage gives.

#include "support/ManPage.h"

#include "CliRun.h"
#include "model/DisplayOptionTable.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// "(default ...)" as the usage's line of the option gives it.
std::string usageDefault(const std::string& usage, const std::string& option) {
    // The newline and two spaces tie the match to the start of a usage line, and the space after
    // the name keeps a longer option from matching.
    const size_t line = usage.find("\n  " + option + " ");
    const size_t from = usage.find("(default ", line);
    // Without a match the result is a remark in place of the default. No page contains it, so the
    // caller's search fails and shows the reason.
    return line == std::string::npos || from == std::string::npos
               ? std::string("(no line for " + option + ")")
               : usage.substr(from, usage.find('\n', from) - from);
}

TEST(ManPage, DescribesEveryDisplayFlag) {
    const std::vector<ManEntry> entries = ManEntries(ORVEX_CLI_MAN_PAGE, "SCENE OPTIONS");
    ASSERT_FALSE(entries.empty()) << "no scene options in " << ORVEX_CLI_MAN_PAGE;
    const std::string usage = RunCliWith({"--help"}).out;
    for (const DisplayFlag& flag : displayFlags()) {
        SCOPED_TRACE(flag.Name);
        const ManEntry* entry = ManEntryNaming(entries, flag.Name);
        // Must end the test, since the entry is dereferenced below.
        ASSERT_NE(entry, nullptr) << "no paragraph under SCENE OPTIONS";
        EXPECT_FALSE(entry->Text.empty());
        // The first row stands for the flag in both modes: its choices, bounds and default are the
        // ones looked for.
        const DisplayOption& row = *optionsOfFlag(flag.Name).front();
        for (const std::string& name : row.Choices)
            EXPECT_NE(entry->Text.find(name), std::string::npos) << name << " in\n" << entry->Text;
        if (row.Kind != OptionKind::Number)
            continue;
        // For --density this gives "10 to 99".
        const std::string bounds =
            std::to_string(row.Bounds.Low) + " to " + std::to_string(row.Bounds.High);
        EXPECT_NE(entry->Text.find(bounds), std::string::npos) << entry->Text;
        // The usage writes a number option with N after its name, so that is part of the line
        // looked up.
        const std::string byDefault = usageDefault(usage, flag.Name + " N");
        EXPECT_NE(entry->Text.find(byDefault), std::string::npos) << byDefault << " in\n"
                                                                  << entry->Text;
    }
}

} // namespace
