// The manual pages give the defaults and limits of both programs in words; each is checked here
// against the constant or the start-up state that the programs read, so a change to one of them
// that leaves its page behind fails.

#include "cli/CliArgs.h"
#include "cli/SceneOptions.h"
#include "model/ExitStatus.h"
#include "model/FormatValue.h"
#include "model/PresetViews.h"
#include "model/Startup.h"
#include "support/ManPage.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Gives the path of a page, not its content; ManEntries does the reading.
std::string manPage(const std::string& name) {
    return std::string(ORVEX_MAN_DIR) + "/" + name;
}

// The text of the entry whose tag names the word, empty when there is none.
std::string textOf(const std::vector<ManEntry>& entries, const std::string& word) {
    const ManEntry* entry = ManEntryNaming(entries, word);
    return entry == nullptr ? std::string() : entry->Text;
}

// Formats as the command line does, so the pages must write their numbers in that form.
std::string number(double v) {
    return FormatValue(v, CliSeparator);
}

// Puts no space after the commas, so a center at the origin has to appear in the page as 0,0,0.
std::string triple(const TVector& v) {
    return number(double(v.x)) + "," + number(double(v.y)) + "," + number(double(v.z));
}

TEST(ManPage, SceneOptionsOfOrvexCliGiveTheDefaultsAndLimitsInForce) {
    const auto started = std::make_unique<SceneState>();
    startUp(*started);
    const PresetViewAngles& view = anglesOf(StartView);
    // Each row is a phrase that the option's entry must contain, put together from the constants
    // and the started scene. An option may have several rows. The entry for --tilt has to give
    // both angles in one phrase, tilt before turn.
    const struct {
        const char* option;
        std::string says;
    } rows[] = {
        {"--size", "each side 0 to " + std::to_string(MaxImageSide) + " pixels (default " +
                       std::to_string(DefaultGraphWidth) + "x" +
                       std::to_string(DefaultGraphHeight) + ")"},
        {"--size", "a PNG picture needs at least 1x1"},
        {"--scale", number(MinPixelRatio) + " to " + number(MaxPixelRatio)},
        {"--scale", "(default " + number(started->PixelRatio) + ")"},
        {"--view", "(default " + viewName(StartView) + ")"},
        {"--tilt",
         "(default " + std::to_string(view.Tilt) + " and " + std::to_string(view.Turn) + ")"},
        {"--center", "(default " + triple(started->Center) + ")"},
        {"--radius", "(default " + triple(started->RestRadius) + ")"},
    };
    const std::vector<ManEntry> options = ManEntries(manPage("orvex-cli.1"), "SCENE OPTIONS");
    for (const auto& row : rows) {
        const std::string text = textOf(options, row.option);
        // An option without an entry has an empty text, so it fails here with the expected phrase
        // in the message.
        EXPECT_NE(text.find(row.says), std::string::npos)
            << row.option << " should say \"" << row.says << "\" in: " << text;
    }
}

TEST(ManPage, ExitStatusesAreThoseOfThePrograms) {
    // The two pages word the same status differently, so each row names its page; a status is
    // looked up by its number as the entry's tag.
    const struct {
        const char* page;
        int status;
        const char* says;
    } rows[] = {
        {"orvex-cli.1", ExitOk, "Success."},
        {"orvex-cli.1", ExitRefused, "The equation was refused."},
        {"orvex-cli.1", ExitUsage, "A usage error;"},
        {"orvex-cli.1", ExitIo, "The output file could not be written;"},
        {"orvex.1", ExitOk, "The window was closed"},
        {"orvex.1", ExitUsage, "A usage error"},
    };
    for (const auto& row : rows) {
        const std::vector<ManEntry> statuses = ManEntries(manPage(row.page), "EXIT STATUS");
        const std::string text = textOf(statuses, std::to_string(row.status));
        // Searching backwards from position 0 can match only at the start, so the result is 0 when
        // the text begins with the phrase and npos otherwise, also for a missing entry.
        EXPECT_EQ(text.rfind(row.says, 0), 0u) << row.page << ", status " << row.status
                                               << " should begin \"" << row.says << "\": " << text;
    }
    // The status is also written out in the entry for DISPLAY, which must follow the constant too.
    const std::string display = textOf(ManEntries(manPage("orvex.1"), "ENVIRONMENT"), "DISPLAY");
    EXPECT_NE(display.find("exits with status " + std::to_string(ExitUsage) + "."),
              std::string::npos)
        << display;
}

} // namespace
