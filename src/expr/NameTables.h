#pragma once

#include "expr/Extended.h"
#include "expr/TArg.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The engine's table of names: x (entry 0), y (entry 1) and the decimal literals of the text
// normalised last, named "a_2", "a_3", ... after their own index. One per process, shared by
// every equation object.
class TVarTable {
public:
    TVarTable();

    [[nodiscard]] const std::vector<TArg>& Entries() const { return entries_; }
    void SetValue(std::size_t index, Extended value) { entries_[index].Value = value; }
    // Drops every literal; x and y keep their values.
    void KeepVariablesOnly();
    // Appends a literal entry and returns the name it was given.
    const std::string& AppendLiteral(Extended value);
    // The entry whose name the text begins with; the longest such name when several do
    // ("a_20" rather than "a_2" for "a_20*x").
    [[nodiscard]] std::optional<std::size_t> LongestNameAt(std::string_view text) const;
    // Changes whenever the names change (a literal appended, the literals dropped); setting a
    // value leaves it as it is. A form that bound names to entries holds while it stays the same.
    [[nodiscard]] uint64_t Revision() const { return revision_; }

private:
    void append(std::string name, Extended value);

    std::vector<TArg> entries_;
    // Names to entries, so that a look-up costs the same with 2 entries as with 50,000.
    std::unordered_map<std::string, std::size_t> byName_;
    std::size_t longestName_ = 0;
    uint64_t revision_ = 1;
};

// The process-wide name table.
TVarTable& VarTable();

// A named constant of the expression language.
struct TConstEntry {
    std::string_view Name;
    Extended Value;
    Extended StrictValue; // its full-precision value, which strict rules take
};

// e, pi and rad, in the order in which names are tried.
const std::array<TConstEntry, 3>& ConstTable();
