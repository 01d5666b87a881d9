#include "expr/compiled/RowPlan.h"

#include "expr/NameTables.h"
#include "expr/compiled/FusedCodes.h"
#include "expr/compiled/RowDraft.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <utility>

namespace {

constexpr uint32_t none = UINT32_MAX;

bool isScalarInstruction(const RowInstruction& in) {
    return in.kind == RowOpKind::Fail || in.target.kind == RowSourceKind::Scalar;
}

// A call or a power on a row: worth keeping from row to row. Plain arithmetic is not: reading a
// kept row back costs as much as computing it again.
bool isCostly(const RowInstruction& in) {
    if (isScalarInstruction(in))
        return false;
    return in.kind == RowOpKind::Call1 || in.kind == RowOpKind::Call2 ||
           (in.kind == RowOpKind::Join && in.op == OperatorKind::Power);
}

bool isFusable(const RowInstruction& in) {
    return in.kind == RowOpKind::Join && in.target.kind == RowSourceKind::Row &&
           (in.op == OperatorKind::Add || in.op == OperatorKind::Subtract ||
            in.op == OperatorKind::Multiply || in.op == OperatorKind::Divide);
}

// A computation on y alone, kept from row to row: instructions first..last, whose result is
// the value.
struct KeptSegment {
    uint32_t first;
    uint32_t last;
    uint32_t value;
};

} // namespace

// Decides where the draft's row values live: which computations on y alone are kept, which
// instructions are fused into regions, and which row register holds each remaining value.
class RowLayout {
public:
    RowLayout(RowPlan& plan, RowDraft draft) : plan_(plan), draft_(std::move(draft)) {}

    void build() {
        findKeptSegments();
        arrangeItems();
        placeRows();
        rewriteSources();
        plan_.code_ = std::move(draft_.code);
        plan_.numbers_ = std::move(draft_.numbers);
        plan_.entries_ = std::move(draft_.entries);
        plan_.scalars_ = draft_.scalars;
    }

private:
    void findKeptSegments();
    void arrangeItems();
    void placeRows();
    void rewriteSources();

    // Fused regions, while the items are arranged.
    void addToRegion(uint32_t i);
    bool fuse(uint32_t i);
    void closeRegion();
    [[nodiscard]] bool internal(RowSource s) const;

    [[nodiscard]] RowSource placed(RowSource s) const {
        if (s.kind == RowSourceKind::Entry) {
            const std::vector<std::size_t>& entries = draft_.entries;
            const auto at = std::lower_bound(entries.begin(), entries.end(), s.index);
            return {RowSourceKind::Entry, static_cast<uint32_t>(at - entries.begin())};
        }
        return s.kind == RowSourceKind::Row ? places_[s.index] : s;
    }

    RowPlan& plan_;
    RowDraft draft_;
    std::vector<KeptSegment> kept_;
    std::vector<uint32_t> regionOf_;
    // The region being formed: its row values on the stack, bottom first.
    bool open_ = false;
    FusedRegion region_;
    std::vector<uint32_t> stack_;
    std::vector<RowSource> places_;
};

// A kept segment is the whole computation of a value on y alone whose user is not on y alone,
// or that is the result; the segments are therefore disjoint.
void RowLayout::findKeptSegments() {
    const std::vector<RowInstruction>& code = draft_.code;
    for (uint32_t v = 0; v < draft_.values.size(); ++v) {
        const DraftValue& value = draft_.values[v];
        if (value.depends != row_depends::y)
            continue;
        if (value.used != noInstruction &&
            draft_.values[code[value.used].target.index].depends == row_depends::y)
            continue;
        const auto begin = code.begin() + value.first;
        const auto end = code.begin() + value.made + 1;
        if (kept_.size() < RowPlan::maxKeptRows && std::any_of(begin, end, isCostly))
            kept_.push_back({value.first, value.made, v});
    }
    std::sort(kept_.begin(), kept_.end(),
              [](const KeptSegment& a, const KeptSegment& b) { return a.first < b.first; });
    plan_.kept_ = kept_.size();
}

void RowLayout::arrangeItems() {
    const std::vector<RowInstruction>& code = draft_.code;
    regionOf_.assign(code.size(), none);
    std::size_t nextKept = 0;
    uint32_t keptItem = none;
    for (uint32_t i = 0; i < code.size(); ++i) {
        if (nextKept < kept_.size() && kept_[nextKept].first == i) {
            closeRegion();
            keptItem = static_cast<uint32_t>(plan_.items_.size());
            plan_.items_.push_back({RowItemKind::Kept, static_cast<uint32_t>(nextKept), 0});
        }
        const RowInstruction& in = code[i];
        if (isFusable(in)) {
            addToRegion(i);
        } else if (!isScalarInstruction(in)) {
            closeRegion();
            plan_.items_.push_back({RowItemKind::Single, i, 0});
        }
        if (keptItem != none && kept_[nextKept].last == i) {
            closeRegion();
            plan_.items_[keptItem].end = static_cast<uint32_t>(plan_.items_.size());
            keptItem = none;
            ++nextKept;
        }
    }
    closeRegion();
}

void RowLayout::addToRegion(uint32_t i) {
    if (!open_) {
        open_ = true;
        region_ = FusedRegion();
        region_.first = i;
    }
    if (!fuse(i)) {
        // Its operands are the closed region's results now, so a new one takes it.
        closeRegion();
        addToRegion(i);
        return;
    }
    region_.last = i;
    regionOf_[i] = static_cast<uint32_t>(plan_.regions_.size());
}

// The steps work as a stack, so the values an instruction uses are the last ones made. A
// division by a value of the region is left to the next one: dividing by an overflow gives 0,
// and the region's check, which only looks at what is left at the end, would miss that fault.
bool RowLayout::fuse(uint32_t i) {
    const RowInstruction& in = draft_.code[i];
    const bool aInside = internal(in.a);
    const bool bInside = internal(in.b);
    const bool divides = in.op == OperatorKind::Divide;
    const uint32_t made = in.target.index;
    std::vector<FusedStep>& steps = region_.steps;
    if (aInside && bInside) {
        if (divides || stack_.size() != 2 || stack_[0] != in.a.index || stack_[1] != in.b.index)
            return false;
        steps.push_back({mergeCode(in.op), {}});
        stack_ = {made};
    } else if (aInside) {
        if (stack_.back() != in.a.index)
            return false;
        steps.push_back({linkCode(in.op, in.b), in.b});
        stack_.back() = made;
    } else if (bInside) {
        if (divides || stack_.back() != in.b.index)
            return false;
        steps.push_back({reversedCode(in.op, in.a), in.a});
        stack_.back() = made;
    } else {
        if (stack_.size() == 2)
            return false;
        steps.push_back({pushCode(in.a), in.a});
        steps.push_back({linkCode(in.op, in.b), in.b});
        stack_.push_back(made);
    }
    return true;
}

bool RowLayout::internal(RowSource s) const {
    return s.kind == RowSourceKind::Row &&
           std::find(stack_.begin(), stack_.end(), s.index) != stack_.end();
}

void RowLayout::closeRegion() {
    if (!open_)
        return;
    open_ = false;
    region_.top = {RowSourceKind::Row, stack_.back()};
    region_.twoResults = stack_.size() == 2;
    if (region_.twoResults)
        region_.below = {RowSourceKind::Row, stack_.front()};
    region_.usesY = std::any_of(region_.steps.begin(), region_.steps.end(), [](const FusedStep& s) {
        return s.operand.kind == RowSourceKind::Y;
    });
    stack_.clear();
    plan_.items_.push_back({RowItemKind::Fused, static_cast<uint32_t>(plan_.regions_.size()), 0});
    plan_.regions_.push_back(std::move(region_));
}

// A row register is free again after the instruction that uses its value, or, when that one is
// fused, after its region: a point that the region computes again reads its operands once more.
void RowLayout::placeRows() {
    std::vector<RowInstruction>& code = draft_.code;
    places_.assign(draft_.values.size(), {});
    for (const KeptSegment& k : kept_)
        places_[k.value] = {RowSourceKind::Kept, static_cast<uint32_t>(&k - kept_.data())};
    // Registers in use, by the first instruction that may take them again, soonest on top.
    using Freed = std::pair<uint32_t, uint32_t>;
    std::priority_queue<Freed, std::vector<Freed>, std::greater<Freed>> inUse;
    std::vector<uint32_t> free;
    uint32_t count = 0;
    for (uint32_t i = 0; i < code.size(); ++i) {
        for (; !inUse.empty() && inUse.top().first <= i; inUse.pop())
            free.push_back(inUse.top().second);
        const RowSource target = code[i].target;
        if (isScalarInstruction(code[i]) || places_[target.index].kind == RowSourceKind::Kept)
            continue;
        uint32_t r = count;
        if (free.empty()) {
            ++count;
        } else {
            r = free.back();
            free.pop_back();
        }
        places_[target.index] = {RowSourceKind::Row, r};
        const uint32_t user = draft_.values[target.index].used;
        if (user != noInstruction) {
            const uint32_t after =
                regionOf_[user] == none ? user : plan_.regions_[regionOf_[user]].last;
            inUse.push({after + 1, r});
        }
    }
    plan_.rows_ = count;
}

// Every row value named in the draft, replaced by the place it was given.
void RowLayout::rewriteSources() {
    for (RowInstruction& in : draft_.code) {
        in.a = placed(in.a);
        in.b = placed(in.b);
        if (!isScalarInstruction(in))
            in.target = placed(in.target);
    }
    for (FusedRegion& region : plan_.regions_) {
        for (FusedStep& s : region.steps)
            s.operand = placed(s.operand);
        region.top = placed(region.top);
        region.below = placed(region.below);
    }
    plan_.result_ = placed(draft_.result);
}

RowPlan::RowPlan(const std::vector<CompiledStep>& steps) {
    RowLayout(*this, draftRowPlan(steps)).build();
}

void readLiterals(const RowPlan& plan, const TVarTable& table, std::vector<Extended>& values) {
    values.clear();
    for (std::size_t entry : plan.Entries())
        values.push_back(table.Entries()[entry].Value);
}
