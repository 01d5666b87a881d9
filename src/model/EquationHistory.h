#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The equations drawn lately, newest first, and a walk through them with Up and Down as in a
// shell. A walk starts from the text being typed, which Down past the newest entry gives back.
class EquationHistory {
public:
    static constexpr std::size_t Capacity = 50;

    // A text that was drawn: it becomes the newest entry unless it is the newest already, the
    // oldest entry goes beyond the capacity, and any walk ends.
    void Add(const std::string& text);

    // Entries as kept from an earlier run, newest first; the same rules as Add apply, so
    // neighbouring repeats collapse and the oldest beyond the capacity are dropped.
    void Restore(const std::vector<std::string>& newestFirst);

    [[nodiscard]] const std::vector<std::string>& Entries() const { return entries_; }

    // Up: the entry older than the one shown. `shown` is the field's text; when it is not the
    // entry the walk stands on (no walk yet, or the user edited it), a new walk starts and keeps
    // `shown` to come back to; it goes past the newest entry when that is what the field shows.
    // Nothing at the oldest entry or with an empty history.
    [[nodiscard]] std::optional<std::string> Older(const std::string& shown);

    // Down: the entry newer than the one shown, or, past the newest, the text typed before the
    // walk, which ends it. Nothing when no walk is under way or the user edited the entry.
    [[nodiscard]] std::optional<std::string> Newer(const std::string& shown);

private:
    [[nodiscard]] bool walkingOn(const std::string& shown) const;

    std::vector<std::string> entries_;
    std::optional<std::size_t> position_; // the entry shown while walking
    std::string draft_;                   // the text typed before the walk
};
