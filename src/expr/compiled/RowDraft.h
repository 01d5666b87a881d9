#pragma once

#include "expr/compiled/CompiledStep.h"
#include "expr/compiled/RowPlan.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The first reading of the steps for a row plan: the instructions in order, with scalar values
// in scalar registers and every row value named by its own number (a Row source whose index is
// the value, not yet a register), so that where each row lives can be decided afterwards.

// What a value depends on, beyond the literals.
namespace row_depends {
constexpr uint8_t x = 1;
constexpr uint8_t y = 2;
constexpr uint8_t draws = 4;
} // namespace row_depends

constexpr uint32_t noInstruction = UINT32_MAX;

// A row value: computed by one instruction, used by at most one, like every value of the
// steps, which work as a stack.
struct DraftValue {
    uint8_t depends = 0;
    // The first instruction of its computation: the instructions first..made compute it and
    // nothing else.
    uint32_t first = 0;
    uint32_t made = 0;
    uint32_t used = noInstruction;
};

struct RowDraft {
    std::vector<RowInstruction> code;
    std::vector<DraftValue> values;
    std::vector<Extended> numbers;
    std::vector<std::size_t> entries;
    RowSource result;
    std::size_t scalars = 0;
};

[[nodiscard]] RowDraft draftRowPlan(const std::vector<CompiledStep>& steps);
