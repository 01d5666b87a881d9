#include "expr/compiled/RowRunner.h"

#include "expr/Random.h"
#include "expr/compiled/RowKernels.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t nowhere = SIZE_MAX;

bool sameBits(const Extended& a, const Extended& b) {
    // Sign, exponent and significand; the padding of the 80-bit format holds nothing.
    return std::memcmp(&a, &b, 10) == 0;
}

int32_t finalCode(int32_t fault) {
    return fault > 0 ? fault : ExprCode::EvaluationFailed;
}

} // namespace

// Takes the faults of one row instruction: each point keeps the first fault it met.
class RowRunner::PointFaults {
public:
    explicit PointFaults(RowRunner& runner) : runner_(runner) {}
    void operator()(std::size_t point, int32_t fault) { runner_.stop(point, finalCode(fault)); }

private:
    RowRunner& runner_;
};

void RowRunner::Run(const RowPlan& plan, const std::vector<Extended>& literals, Extended x,
                    const Extended* ys, std::size_t count, CodedValue* out) {
    prepare(plan, literals, ys, count);
    x_ = x;
    // A scalar instruction that faults ends every point that has not faulted before it; the
    // row instructions before it decide which those are.
    const Stop stopped = runScalars();
    if (stopped.at != nowhere) {
        runInOrder(stopped.at);
        stopAll(stopped.code);
    } else {
        runItems(0, plan.Items().size());
    }
    writeResults(plan.Result(), out);
}

void RowRunner::prepare(const RowPlan& plan, const std::vector<Extended>& literals,
                        const Extended* ys, std::size_t count) {
    const bool keep = plan_ == &plan && count == count_ &&
                      (plan.KeptRows() == 0 || sameInputs(literals, ys, count));
    plan_ = &plan;
    literals_ = literals.data();
    ys_ = ys;
    count_ = count;
    scalars_.resize(plan.Scalars());
    rows_.resize(plan.Rows() * count);
    codes_.assign(count, ExprCode::Ok);
    running_ = count;
    if (keep)
        return;
    keptYs_.assign(ys, ys + count);
    keptLiterals_ = literals;
    keptValues_.resize(plan.KeptRows() * count);
    keptFaults_.resize(plan.KeptRows() * count);
    keptFilled_.assign(plan.KeptRows(), 0);
    keptFaulty_.assign(plan.KeptRows(), 0);
}

bool RowRunner::sameInputs(const std::vector<Extended>& literals, const Extended* ys,
                           std::size_t count) const {
    for (std::size_t j = 0; j < count; ++j)
        if (!sameBits(ys[j], keptYs_[j]))
            return false;
    if (literals.size() != keptLiterals_.size())
        return false;
    for (std::size_t k = 0; k < literals.size(); ++k)
        if (!sameBits(literals[k], keptLiterals_[k]))
            return false;
    return true;
}

RowRunner::Stop RowRunner::runScalars() {
    const std::vector<RowInstruction>& code = plan_->Instructions();
    for (std::size_t i = 0; i < code.size(); ++i) {
        const RowInstruction& in = code[i];
        if (in.kind == RowOpKind::Fail)
            return {i, in.code};
        if (in.target.kind != RowSourceKind::Scalar)
            continue;
        const int32_t fault = computeScalar(in);
        if (fault != ExprCode::Ok)
            return {i, fault};
    }
    return {nowhere, ExprCode::Ok};
}

void RowRunner::runInOrder(std::size_t until) {
    const std::vector<RowInstruction>& code = plan_->Instructions();
    for (std::size_t i = 0; i < until && running_ > 0; ++i) {
        const RowInstruction& in = code[i];
        if (in.target.kind == RowSourceKind::Scalar)
            continue;
        // Written here as any row, so it is no longer what the kept row holds.
        if (in.target.kind == RowSourceKind::Kept)
            keptFilled_[in.target.index] = 0;
        runSingle(in);
    }
}

void RowRunner::runItems(std::size_t begin, std::size_t end) {
    const std::vector<RowItem>& items = plan_->Items();
    // Once every point has met its fault, what follows cannot change any result.
    for (std::size_t k = begin; k < end && running_ > 0; ++k) {
        const RowItem& item = items[k];
        switch (item.kind) {
        case RowItemKind::Single:
            runSingle(plan_->Instructions()[item.index]);
            break;
        case RowItemKind::Fused:
            runRegion(plan_->Regions()[item.index]);
            break;
        case RowItemKind::Kept:
            runKept(item, k);
            k = item.end - 1;
            break;
        }
    }
}

void RowRunner::runSingle(const RowInstruction& in) {
    if (in.kind == RowOpKind::Draw) {
        draw(in.target);
        return;
    }
    PointFaults sink(*this);
    computeRow(in, sink);
}

void RowRunner::runRegion(const FusedRegion& region) {
    micro_.clear();
    for (const FusedStep& step : region.steps)
        micro_.push_back(
            {step.code, isRow(step.operand.kind) ? row(step.operand) : one(step.operand)});
    Extended* top = target(region.top);
    Extended* below = region.twoResults ? target(region.below) : nullptr;
    if (region.usesY)
        runFusedPoints<true>(top, below);
    else
        runFusedPoints<false>(top, below);
    // Every fault leaves an infinity or a NaN on the stack: only a division could turn one back
    // into a number, and a region never divides by a value of its own.
    for (std::size_t j = 0; j < count_; ++j) {
        const bool left = row_kernels::leftTheRange(top[j]) ||
                          (below != nullptr && row_kernels::leftTheRange(below[j]));
        if (left && codes_[j] == ExprCode::Ok)
            recompute(region, j);
    }
}

template <bool UsesY> void RowRunner::runFusedPoints(Extended* top, Extended* below) {
    constexpr std::size_t pair = fused_kernel::pointsAtOnce;
    std::size_t j = 0;
    for (; j + pair <= count_; j += pair)
        runFused<pair, UsesY>(micro_.data(), micro_.size(), ys_, j, top, below);
    for (; j < count_; ++j)
        runFused<1, UsesY>(micro_.data(), micro_.size(), ys_, j, top, below);
}

void RowRunner::recompute(const FusedRegion& region, std::size_t point) {
    const std::vector<RowInstruction>& code = plan_->Instructions();
    for (std::size_t i = region.first; i <= region.last; ++i) {
        const RowInstruction& in = code[i];
        if (in.target.kind == RowSourceKind::Scalar)
            continue;
        FaultWatch watch;
        const Extended result = operate(watch, in.op, valueAt(in.b, point), valueAt(in.a, point));
        target(in.target)[point] = result;
        if (watch.fault() != ExprCode::Ok) {
            stop(point, finalCode(watch.fault()));
            return;
        }
    }
}

// A kept row is computed in the first row that needs it, with the faults its points meet in
// it, whatever they met before; later rows with the same y values take those faults again, at
// the same place in the order.
void RowRunner::runKept(const RowItem& item, std::size_t at) {
    const std::size_t slot = item.index;
    if (!keptFilled_[slot]) {
        std::vector<int32_t> before;
        before.swap(codes_);
        const std::size_t runningBefore = running_;
        codes_.assign(count_, ExprCode::Ok);
        running_ = count_;
        runItems(at + 1, item.end);
        std::copy(codes_.begin(), codes_.end(), keptFaults_.begin() + slot * count_);
        keptFaulty_[slot] = running_ != count_;
        keptFilled_[slot] = 1;
        codes_.swap(before);
        running_ = runningBefore;
    }
    applyKept(slot);
}

void RowRunner::applyKept(std::size_t slot) {
    if (!keptFaulty_[slot])
        return;
    const int32_t* faults = keptFaults_.data() + slot * count_;
    for (std::size_t j = 0; j < count_; ++j)
        if (faults[j] != ExprCode::Ok)
            stop(j, faults[j]);
}

// Once for the whole row: a fault here is every running point's fault.
int32_t RowRunner::computeScalar(const RowInstruction& in) {
    FaultWatch watch;
    const Extended a = scalar(in.a);
    const Extended b = scalar(in.b);
    Extended& result = *target(in.target);
    if (in.kind == RowOpKind::Join)
        result = operate(watch, in.op, b, a);
    else if (in.kind == RowOpKind::Call1)
        result = in.one(watch, a);
    else
        result = in.two(watch, a, b);
    return watch.fault() == ExprCode::Ok ? ExprCode::Ok : finalCode(watch.fault());
}

template <typename Sink> void RowRunner::computeRow(const RowInstruction& in, Sink& sink) {
    Extended* out = target(in.target);
    const std::size_t n = count_;
    // Each operand is a row or one value for the whole row, handed to the kernel as such.
    auto withOperands = [&](auto kernel) {
        const bool aAlong = isRow(in.a.kind);
        const bool bAlong = isRow(in.b.kind);
        if (aAlong && bAlong)
            kernel(Along{row(in.a)}, Along{row(in.b)});
        else if (aAlong)
            kernel(Along{row(in.a)}, Everywhere{scalar(in.b)});
        else
            kernel(Everywhere{scalar(in.a)}, Along{row(in.b)});
    };
    if (in.kind == RowOpKind::Call1) {
        callAlong(in.one, Along{row(in.a)}, out, n, sink);
        return;
    }
    if (in.kind == RowOpKind::Call2) {
        withOperands([&](auto p, auto q) { callAlong(in.two, p, q, out, n, sink); });
        return;
    }
    withOperands([&](auto acc, auto v) {
        switch (in.op) {
        case OperatorKind::Add:
            joinAlong<OperatorKind::Add>(acc, v, out, n, sink);
            break;
        case OperatorKind::Subtract:
            joinAlong<OperatorKind::Subtract>(acc, v, out, n, sink);
            break;
        case OperatorKind::Multiply:
            joinAlong<OperatorKind::Multiply>(acc, v, out, n, sink);
            break;
        case OperatorKind::Divide:
            joinAlong<OperatorKind::Divide>(acc, v, out, n, sink);
            break;
        case OperatorKind::Power:
        case OperatorKind::None: // the plan turns a join with no operator into Fail
            powerAlong(acc, v, out, n, sink);
            break;
        }
    });
}

// Only points still running draw, in point order, as each of them would on its own.
void RowRunner::draw(RowSource where) {
    Extended* out = target(where);
    for (std::size_t j = 0; j < count_; ++j)
        out[j] = codes_[j] == ExprCode::Ok ? RandomValue() : 0;
}

void RowRunner::stopAll(int32_t code) {
    for (std::size_t j = 0; j < count_; ++j)
        stop(j, code);
}

void RowRunner::stop(std::size_t point, int32_t code) {
    if (codes_[point] != ExprCode::Ok)
        return;
    codes_[point] = code;
    --running_;
}

// The values are copied as bits: through the floating-point unit an 80-bit copy costs a load
// and a store.
void RowRunner::writeResults(RowSource result, CodedValue* out) const {
    const bool along = isRow(result.kind);
    const Extended* values = along ? row(result) : one(result);
    for (std::size_t j = 0; j < count_; ++j) {
        out[j].code = codes_[j];
        if (codes_[j] != ExprCode::Ok)
            out[j].value = 0;
        else
            std::memcpy(&out[j].value, along ? values + j : values, sizeof(Extended));
    }
}

const Extended* RowRunner::one(RowSource s) const {
    switch (s.kind) {
    case RowSourceKind::X:
        return &x_;
    case RowSourceKind::Entry:
        return &literals_[s.index];
    case RowSourceKind::Scalar:
        return &scalars_[s.index];
    default:
        return &plan_->Numbers()[s.index];
    }
}

const Extended* RowRunner::row(RowSource s) const {
    switch (s.kind) {
    case RowSourceKind::Y:
        return ys_;
    case RowSourceKind::Kept:
        return keptValues_.data() + s.index * count_;
    default:
        return rows_.data() + s.index * count_;
    }
}

Extended* RowRunner::target(RowSource s) {
    switch (s.kind) {
    case RowSourceKind::Scalar:
        return &scalars_[s.index];
    case RowSourceKind::Kept:
        return keptValues_.data() + s.index * count_;
    default:
        return rows_.data() + s.index * count_;
    }
}
