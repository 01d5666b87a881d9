#pragma once

#include "expr/CodedValue.h"
#include "expr/compiled/FusedKernel.h"
#include "expr/compiled/RowPlan.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The room that running a RowPlan along a row needs: registers, the kept rows of computations
// on y alone, and the code of every point. The plan and the literals are only read, so runners
// of one plan may run rows on several threads at once, each runner on one thread.
//
// A runner serves one plan: its kept rows are that plan's. They last from row to row while the
// y values and the literals stay the same, and are computed again when either changes.
class RowRunner {
public:
    // Runs the plan at the points (x, ys[j]) for j < count: out[j] is the value and code that the
    // compiled form's Run gives at that point, with x and y in the table and literals[k] the
    // value of its entry plan.Entries()[k]. Draw instructions take random numbers one point after
    // the other, so only one thread may run a plan that has them, and a plan with more than one
    // takes them in another order than point by point.
    void Run(const RowPlan& plan, const std::vector<Extended>& literals, Extended x,
             const Extended* ys, std::size_t count, CodedValue* out);

private:
    class PointFaults;
    struct Stop {
        std::size_t at;
        int32_t code;
    };

    // Sizes the room for the plan and count, and forgets the kept rows if what they were
    // computed from has changed.
    void prepare(const RowPlan& plan, const std::vector<Extended>& literals, const Extended* ys,
                 std::size_t count);
    [[nodiscard]] bool sameInputs(const std::vector<Extended>& literals, const Extended* ys,
                                  std::size_t count) const;
    // The scalar instructions, in order, up to the first that ends every point.
    Stop runScalars();
    // The row instructions before `until`, one by one and in order, without the kept rows.
    void runInOrder(std::size_t until);
    void runItems(std::size_t begin, std::size_t end);
    void runSingle(const RowInstruction& in);
    void runRegion(const FusedRegion& region);
    template <bool UsesY> void runFusedPoints(Extended* top, Extended* below);
    // The region's instructions one by one at a point whose results left the range, to find
    // the first that faulted, if one did.
    void recompute(const FusedRegion& region, std::size_t point);
    void runKept(const RowItem& item, std::size_t at);
    void applyKept(std::size_t slot);
    [[nodiscard]] int32_t computeScalar(const RowInstruction& in);
    template <typename Sink> void computeRow(const RowInstruction& in, Sink& sink);
    void draw(RowSource target);
    // Every point still running ends with this code.
    void stopAll(int32_t code);
    void stop(std::size_t point, int32_t code);
    void writeResults(RowSource result, CodedValue* out) const;

    [[nodiscard]] const Extended* one(RowSource s) const;
    [[nodiscard]] Extended scalar(RowSource s) const { return *one(s); }
    [[nodiscard]] const Extended* row(RowSource s) const;
    [[nodiscard]] Extended* target(RowSource s);
    [[nodiscard]] Extended valueAt(RowSource s, std::size_t point) const {
        return isRow(s.kind) ? row(s)[point] : scalar(s);
    }

    const RowPlan* plan_ = nullptr;
    const Extended* literals_ = nullptr;
    Extended x_ = 0;
    const Extended* ys_ = nullptr;
    std::size_t count_ = 0;

    std::vector<Extended> scalars_;
    std::vector<Extended> rows_;
    std::vector<int32_t> codes_;
    std::size_t running_ = 0;
    std::vector<FusedMicro> micro_;

    // What the kept rows were computed from: the y values and the literals.
    std::vector<Extended> keptYs_;
    std::vector<Extended> keptLiterals_;
    std::vector<Extended> keptValues_;
    std::vector<int32_t> keptFaults_;
    std::vector<uint8_t> keptFilled_;
    std::vector<uint8_t> keptFaulty_;
};
