#pragma once

// The tagged paragraphs of a manual page, read as a reader sees them, for the tests that hold a
// page to the constants and tables it describes.

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

// One tagged paragraph (".TP", a tag line, text): the words of its tag and its text, without the
// page's markup.
struct ManEntry {
    std::vector<std::string> Tag;
    std::string Text;
};

// The text of a roff line without escapes: "\-" is a minus, "\fB" and the like change the font.
inline std::string ManPlain(const std::string& line) {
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
inline std::vector<std::string> ManTagWords(const std::string& line) {
    std::string spaced = ManPlain(line);
    for (char& c : spaced)
        if (c == '"' || c == ',')
            c = ' ';
    std::istringstream in(spaced);
    std::vector<std::string> all{std::istream_iterator<std::string>(in), {}};
    if (!all.empty())
        all.erase(all.begin());
    return all;
}

// The tagged paragraphs of one section (".SH NAME" up to the next ".SH") of the page at path.
// Lines of markup inside a paragraph's text (".B word") are left out of it.
inline std::vector<ManEntry> ManEntries(const std::string& path, const std::string& section) {
    std::ifstream file(path);
    std::vector<ManEntry> entries;
    bool inSection = false;
    bool tagNext = false;
    for (std::string line; std::getline(file, line);) {
        if (line.rfind(".SH", 0) == 0)
            inSection = line == ".SH " + section;
        else if (!inSection)
            continue;
        else if (line == ".TP")
            tagNext = true;
        else if (tagNext) {
            entries.push_back({ManTagWords(line), {}});
            tagNext = false;
        } else if (!entries.empty() && !line.empty() && line[0] != '.') {
            std::string& text = entries.back().Text;
            text += (text.empty() ? "" : " ") + ManPlain(line);
        }
    }
    return entries;
}

// The entry one of whose tag words is word; nullptr when there is none.
inline const ManEntry* ManEntryNaming(const std::vector<ManEntry>& entries,
                                      const std::string& word) {
    for (const ManEntry& entry : entries)
        for (const std::string& tagWord : entry.Tag)
            if (tagWord == word)
                return &entry;
    return nullptr;
}
