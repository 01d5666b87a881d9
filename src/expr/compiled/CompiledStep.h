#pragma once

#include "expr/CodedValue.h"
#include "expr/Functions.h"
#include "expr/Operations.h"
#include "expr/Tokens.h"

#include <cstddef>
#include <cstdint>

// One step of a compiled text. The steps work on a stack of values: the top is the running
// result of the innermost level being computed, and an operand is joined to it by the step's
// operator, as EvalExpr joins an operand to its accumulator.
enum class StepKind : uint8_t {
    Begin,         // a level starts: its running result, 0, is pushed
    Variable,      // joins a VarTable entry, read at every run
    Number,        // joins a constant: an integer literal or a named constant
    Random,        // joins a new random number
    Result,        // joins the value on top (a group or a call), which is popped
    FirstVariable, // Begin, then Variable: the first operand of most levels
    FirstNumber,   // Begin, then Number
    Call1,         // top := f(top)
    Call2,         // b := pop; top := f(top, b)
    Fail,          // the evaluation ends with the step's code
};

// kind and operator in one number, so that a run finds its case with a single jump.
constexpr uint8_t stepDispatch(StepKind kind, OperatorKind op) {
    return static_cast<uint8_t>(static_cast<uint8_t>(kind) * 8 + static_cast<uint8_t>(op));
}

struct CompiledStep {
    StepKind kind = StepKind::Fail;
    OperatorKind op = OperatorKind::None;
    uint8_t dispatch = stepDispatch(StepKind::Fail, OperatorKind::None);
    int32_t code = ExprCode::Ok; // Fail: what the evaluation returns
    std::size_t entry = 0;       // Variable: the VarTable index
    Extended number = 0;         // Number
    OneArgument one = nullptr;   // Call1
    TwoArguments two = nullptr;  // Call2
    int32_t memo = -1;           // Call1, Call2 or a power: where its results are remembered
};
