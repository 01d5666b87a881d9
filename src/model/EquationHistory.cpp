#include "model/EquationHistory.h"

void EquationHistory::Add(const std::string& text) {
    position_.reset();
    if (!entries_.empty() && entries_.front() == text)
        return;
    entries_.insert(entries_.begin(), text);
    if (entries_.size() > Capacity)
        entries_.resize(Capacity);
}

void EquationHistory::Restore(const std::vector<std::string>& newestFirst) {
    entries_.clear();
    position_.reset();
    // Oldest first, so that each one ends up behind the newer ones.
    for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it)
        Add(*it);
}

bool EquationHistory::walkingOn(const std::string& shown) const {
    return position_ && entries_[*position_] == shown;
}

std::optional<std::string> EquationHistory::Older(const std::string& shown) {
    if (!walkingOn(shown)) {
        if (entries_.empty())
            return std::nullopt;
        draft_ = shown;
        // The field still shows the equation just drawn: the first step goes past it.
        position_ = entries_.front() == shown && entries_.size() > 1 ? 1 : 0;
        return entries_[*position_];
    }
    if (*position_ + 1 >= entries_.size())
        return std::nullopt;
    ++*position_;
    return entries_[*position_];
}

std::optional<std::string> EquationHistory::Newer(const std::string& shown) {
    if (!walkingOn(shown)) {
        position_.reset();
        return std::nullopt;
    }
    if (*position_ == 0) {
        position_.reset();
        return draft_;
    }
    --*position_;
    return entries_[*position_];
}
