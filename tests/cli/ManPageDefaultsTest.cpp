// The manual pages give the defaults and limits of both programs in words; each is checked here
// against the constant or the start-up state that the programs read, so a change to one of them
// that leaves its page behind fails.

#include "cli/CliArgs.h"
#include "cli/SceneOptions.h"
#include "model/ExitStatus.h"
#include "model/FormatValue.h"
#include "model/PresetViews.h"
#include "model/Startup.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Paragraph {
    std::string Tag;  // the line after ".TP"
    std::string Text; // the lines after it, joined by spaces
};

// The page with roff's "\-" read as "-".
std::string page(const std::string& name) {
    std::ifstream file(std::string(ORVEX_MAN_DIR) + "/" + name);
    std::stringstream text;
    text << file.rdbuf();
    std::string plain = text.str();
    for (size_t at = plain.find("\\-"); at != std::string::npos; at = plain.find("\\-", at))
        plain.erase(at, 1);
    return plain;
}

// The tagged paragraphs of a section (".SH NAME" up to the next ".SH").
std::vector<Paragraph> paragraphsOf(const std::string& page, const std::string& section) {
    std::istringstream lines(page);
    std::vector<Paragraph> paragraphs;
    bool inside = false;
    bool tagNext = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(".SH", 0) == 0) {
            inside = line == ".SH " + section;
            continue;
        }
        if (!inside)
            continue;
        if (line == ".TP") {
            paragraphs.emplace_back();
            tagNext = true;
        } else if (!paragraphs.empty() && tagNext) {
            paragraphs.back().Tag = line;
            tagNext = false;
        } else if (!paragraphs.empty()) {
            paragraphs.back().Text += (paragraphs.back().Text.empty() ? "" : " ") + line;
        }
    }
    return paragraphs;
}

// The text of the paragraph whose tag contains the given words; empty when there is none.
std::string textOf(const std::vector<Paragraph>& paragraphs, const std::string& tag) {
    for (const Paragraph& p : paragraphs)
        if (p.Tag.find(tag) != std::string::npos)
            return p.Text;
    return {};
}

std::string number(double v) {
    return FormatValue(v, CliSeparator);
}

std::string triple(const TVector& v) {
    return number(double(v.x)) + "," + number(double(v.y)) + "," + number(double(v.z));
}

TEST(ManPage, SceneOptionsOfOrvexCliGiveTheDefaultsAndLimitsInForce) {
    const auto started = std::make_unique<SceneState>();
    StartUp(*started);
    const PresetViewAngles& view = AnglesOf(StartView);
    const struct {
        const char* tag;
        std::string says;
    } rows[] = {
        {"--size", "each side 0 to " + std::to_string(MaxImageSide) + " pixels (default " +
                       std::to_string(DefaultGraphWidth) + "x" +
                       std::to_string(DefaultGraphHeight) + ")"},
        {"--scale", number(MinPixelRatio) + " to " + number(MaxPixelRatio)},
        {"--scale", "(default " + number(started->PixelRatio) + ")"},
        {"--view", "(default " + ViewName(StartView) + ")"},
        {"--tilt",
         "(default " + std::to_string(view.Tilt) + " and " + std::to_string(view.Turn) + ")"},
        {"--center", "(default " + triple(started->Center) + ")"},
        {"--radius", "(default " + triple(started->RestRadius) + ")"},
    };
    const std::vector<Paragraph> options = paragraphsOf(page("orvex-cli.1"), "SCENE OPTIONS");
    for (const auto& row : rows) {
        const std::string text = textOf(options, row.tag);
        EXPECT_NE(text.find(row.says), std::string::npos)
            << row.tag << " should say \"" << row.says << "\" in: " << text;
    }
}

TEST(ManPage, ExitStatusesAreThoseOfThePrograms) {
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
        const std::vector<Paragraph> statuses = paragraphsOf(page(row.page), "EXIT STATUS");
        const std::string text = textOf(statuses, ".B " + std::to_string(row.status));
        EXPECT_EQ(text.rfind(row.says, 0), 0u) << row.page << ", status " << row.status
                                               << " should begin \"" << row.says << "\": " << text;
    }
    const std::string display = textOf(paragraphsOf(page("orvex.1"), "ENVIRONMENT"), "DISPLAY");
    EXPECT_NE(display.find("exits with status " + std::to_string(ExitUsage) + "."),
              std::string::npos)
        << display;
}

} // namespace
