/*
 * Entries live in a vector whose positions identify them, beside a hash map from name to position
 * and the length of the longest name. Appending extends all three together, dropping the literals
 * rebuilds the last two, and the prefix look-up relies on their agreement.
 */
#include "expr/NameTables.h"

#include <algorithm>

namespace {
constexpr std::size_t variableCount = 2;
} // namespace

TVarTable::TVarTable() {
    append("x", 0);
    append("y", 0);
}

void TVarTable::append(std::string name, Extended value) {
    ++revision_;
    // Cut before it is stored, so that map and entry hold the same spelling; for a duplicate name,
    // emplace keeps the earlier index.
    name.resize(std::min(name.size(), MaxNameLength));
    longestName_ = std::max(longestName_, name.size());
    byName_.emplace(name, entries_.size());
    entries_.push_back(TArg{std::move(name), value});
}

void TVarTable::KeepVariablesOnly() {
    ++revision_;
    entries_.resize(variableCount);
    byName_.clear();
    longestName_ = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        byName_.emplace(entries_[i].Name, i);
        longestName_ = std::max(longestName_, entries_[i].Name.size());
    }
}

const std::string& TVarTable::AppendLiteral(Extended value) {
    // The first literal after x and y becomes "a_2". The returned reference points into the
    // vector, so a later append may invalidate it.
    append("a_" + std::to_string(entries_.size()), value);
    return entries_.back().Name;
}

std::optional<std::size_t> TVarTable::LongestNameAt(std::string_view text) const {
    // With "a_20" the longest name, "a_20*x" is tried at length 4 first and matches before "a_2"
    // can.
    for (std::size_t length = std::min(longestName_, text.size()); length > 0; --length) {
        const auto found = byName_.find(std::string(text.substr(0, length)));
        if (found != byName_.end())
            return found->second;
    }
    return std::nullopt;
}

TVarTable& VarTable() {
    static TVarTable table;
    return table;
}

const std::array<TConstEntry, 3>& ConstTable() {
    // e and rad are the ten-digit decimals the language has always used, not the full-precision
    // values; pi is full precision.
    static const std::array<TConstEntry, 3> table = {{
        {"e", 2.718281828L, 2.718281828459045235360287471352662498L},
        {"pi", 3.141592653589793238462643383279502884L, 3.141592653589793238462643383279502884L},
        {"rad", 57.29577951L, 57.295779513082320876798154814105170332L},
    }};
    return table;
}
