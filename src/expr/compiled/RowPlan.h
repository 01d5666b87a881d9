#pragma once

#include "expr/Functions.h"
#include "expr/Operations.h"
#include "expr/compiled/CompiledStep.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The steps of a compiled form arranged to run along a row of points that share x: every
// instruction is applied to the whole row before the next one.
//
// Each value is placed where it varies. What depends on x and the literals only is the same
// for the whole row and is computed once, as a scalar, before the row instructions. What
// depends on y is a row. Runs of plain arithmetic on rows are fused into regions that carry each
// point through all their instructions in registers, since on the 80-bit format a store and a
// load cost more than the arithmetic. A computation on y alone that holds a call or a power is
// the same in every row of a grid: its result and its points' faults are kept by the runner and
// computed again only when the y values change.
//
// Instructions keep the order of the steps, so the first fault that a point meets is the one
// its own evaluation would meet.

// Where an operand is read, or a result written.
enum class RowSourceKind : uint8_t {
    X,      // the row's x
    Y,      // the row's y values
    Entry,  // a literal of the name table, by its place in Entries()
    Number, // a constant of the plan
    Scalar, // a scalar register
    Row,    // a row register
    Kept,   // a kept row: a computation on y alone
};

struct RowSource {
    RowSourceKind kind = RowSourceKind::Number;
    uint32_t index = 0;
};

[[nodiscard]] constexpr bool isRow(RowSourceKind kind) {
    return kind == RowSourceKind::Y || kind == RowSourceKind::Row || kind == RowSourceKind::Kept;
}

enum class RowOpKind : uint8_t {
    Join,  // target := a <op> b, a the running result and b the operand
    Call1, // target := one(a)
    Call2, // target := two(a, b)
    Draw,  // target := a new random number for every point still running, in point order
    Fail,  // every point still running ends with code
};

struct RowInstruction {
    RowOpKind kind = RowOpKind::Fail;
    OperatorKind op = OperatorKind::None;
    RowSource a;
    RowSource b;
    RowSource target;
    OneArgument one = nullptr;
    TwoArguments two = nullptr;
    int32_t code = 0; // Fail
};

// One instruction of a fused region, on the value r on top of a two-deep stack per point (u
// below it). "One" reads a scalar, "Along" a row, "Y" the point's y.
enum class FusedCode : uint8_t {
    PushOne,
    PushAlong,
    PushY, // u := r; r := operand
    AddOne,
    SubOne,
    MulOne,
    DivOne,
    AddAlong,
    SubAlong,
    MulAlong,
    DivAlong,
    AddY,
    SubY,
    MulY,
    DivY, // r := r <op> operand
    OneAdd,
    OneSub,
    OneMul,
    AlongAdd,
    AlongSub,
    AlongMul,
    YAdd,
    YSub,
    YMul, // r := operand <op> r
    MergeAdd,
    MergeSub,
    MergeMul, // r := u <op> r
};

struct FusedStep {
    FusedCode code = FusedCode::PushOne;
    RowSource operand;
};

// Plain arithmetic carried through in registers: the instructions first..last that are not
// scalar, and what is left on the stack at the end, stored to its targets.
struct FusedRegion {
    uint32_t first = 0;
    uint32_t last = 0;
    std::vector<FusedStep> steps;
    bool usesY = false;
    RowSource top;
    bool twoResults = false;
    RowSource below;
};

enum class RowItemKind : uint8_t {
    Single, // index: an instruction
    Fused,  // index: a region
    Kept,   // index: a kept row, computed by the items up to end
};

struct RowItem {
    RowItemKind kind = RowItemKind::Single;
    uint32_t index = 0;
    uint32_t end = 0;
};

class TVarTable;

class RowPlan {
public:
    static constexpr std::size_t maxKeptRows = 32;

    RowPlan() = default;
    explicit RowPlan(const std::vector<CompiledStep>& steps);

    // Every instruction in the order of the steps; the scalar ones and Fail run first.
    [[nodiscard]] const std::vector<RowInstruction>& Instructions() const { return code_; }
    // The row instructions as they run, when no scalar instruction faults.
    [[nodiscard]] const std::vector<RowItem>& Items() const { return items_; }
    [[nodiscard]] const std::vector<FusedRegion>& Regions() const { return regions_; }
    [[nodiscard]] const std::vector<Extended>& Numbers() const { return numbers_; }
    // The table entries the plan reads, beyond x and y: a run is given their values in this
    // order.
    [[nodiscard]] const std::vector<std::size_t>& Entries() const { return entries_; }
    // Where the value of the whole text is found at the end.
    [[nodiscard]] RowSource Result() const { return result_; }
    [[nodiscard]] std::size_t Scalars() const { return scalars_; }
    [[nodiscard]] std::size_t Rows() const { return rows_; }
    [[nodiscard]] std::size_t KeptRows() const { return kept_; }
    // Whether a point can fail outright (EvaluationFailed) rather than by an arithmetic fault.
    // Only a Fail instruction does that, and it is always the last one.
    [[nodiscard]] bool CanFail() const {
        return !code_.empty() && code_.back().kind == RowOpKind::Fail && code_.back().code < 0;
    }

private:
    friend class RowLayout;

    std::vector<RowInstruction> code_;
    std::vector<RowItem> items_;
    std::vector<FusedRegion> regions_;
    std::vector<Extended> numbers_;
    std::vector<std::size_t> entries_;
    RowSource result_;
    std::size_t scalars_ = 0;
    std::size_t rows_ = 0;
    std::size_t kept_ = 0;
};

// What a run of the plan is given as its literals: the values its entries have in the table now.
void readLiterals(const RowPlan& plan, const TVarTable& table, std::vector<Extended>& values);
