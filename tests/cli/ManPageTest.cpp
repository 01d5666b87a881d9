// The manual page of orvex-cli describes every flag of the display options, a number's with the
// bounds and the default that the usage gives.

#include "CliRun.h"
#include "model/DisplayOptionTable.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One tagged paragraph: the words of its tag line and its text, without the page's markup.
struct Entry {
    std::vector<std::string> tag;
    std::string text;
};

// The text of a roff line without escapes: "\-" is a minus, "\fB" and the like change the font.
std::string plain(std::string line) {
    std::string out;
    for (size_t k = 0; k < line.size(); ++k) {
        if (line[k] != '\\' || k + 1 == line.size())
            out += line[k];
        else if (line[k + 1] == 'f')
            k += 2;
        else
            out += line[++k];
    }
    return out;
}

// The words of a tag line after its macro, quotes and commas dropped.
std::vector<std::string> words(const std::string& line) {
    std::string spaced = plain(line);
    for (char& c : spaced)
        if (c == '"' || c == ',')
            c = ' ';
    std::istringstream in(spaced);
    std::vector<std::string> all{std::istream_iterator<std::string>(in), {}};
    if (!all.empty())
        all.erase(all.begin());
    return all;
}

std::vector<Entry> sceneOptionEntries() {
    std::ifstream file(ORVEX_CLI_MAN_PAGE);
    std::vector<Entry> entries;
    bool inSection = false;
    bool tagNext = false;
    for (std::string line; std::getline(file, line);) {
        if (line.rfind(".SH", 0) == 0)
            inSection = line == ".SH SCENE OPTIONS";
        else if (!inSection)
            continue;
        else if (line == ".TP")
            tagNext = true;
        else if (tagNext) {
            entries.push_back({words(line), {}});
            tagNext = false;
        } else if (!entries.empty() && !line.empty() && line[0] != '.') {
            std::string& text = entries.back().text;
            text += (text.empty() ? "" : " ") + plain(line);
        }
    }
    return entries;
}

const Entry* entryNaming(const std::vector<Entry>& entries, const std::string& flag) {
    for (const Entry& entry : entries)
        for (const std::string& word : entry.tag)
            if (word == flag)
                return &entry;
    return nullptr;
}

// "(default ...)" as the usage's line of the option gives it.
std::string usageDefault(const std::string& usage, const std::string& option) {
    const size_t line = usage.find("\n  " + option + " ");
    const size_t from = usage.find("(default ", line);
    return line == std::string::npos || from == std::string::npos
               ? std::string("(no line for " + option + ")")
               : usage.substr(from, usage.find('\n', from) - from);
}

TEST(ManPage, DescribesEveryDisplayFlag) {
    const std::vector<Entry> entries = sceneOptionEntries();
    ASSERT_FALSE(entries.empty()) << "no scene options in " << ORVEX_CLI_MAN_PAGE;
    const std::string usage = RunCliWith({"--help"}).out;
    for (const DisplayFlag& flag : DisplayFlags()) {
        SCOPED_TRACE(flag.Name);
        const Entry* entry = entryNaming(entries, flag.Name);
        ASSERT_NE(entry, nullptr) << "no paragraph under SCENE OPTIONS";
        EXPECT_FALSE(entry->text.empty());
        const DisplayOption& row = *OptionsOfFlag(flag.Name).front();
        if (row.Kind != OptionKind::Number)
            continue;
        const std::string bounds =
            std::to_string(row.Bounds.Low) + " to " + std::to_string(row.Bounds.High);
        EXPECT_NE(entry->text.find(bounds), std::string::npos) << entry->text;
        const std::string byDefault = usageDefault(usage, flag.Name + " N");
        EXPECT_NE(entry->text.find(byDefault), std::string::npos) << byDefault << " in\n"
                                                                  << entry->text;
    }
}

} // namespace
