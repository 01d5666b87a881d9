#pragma once

#include "expr/compiled/CompiledStep.h"

#include <string_view>
#include <vector>

class TVarTable;

// The steps that compute a text as EvalExpr computes it, for any text: names bound to the
// entries of the table as it is now, numbers converted and functions looked up. A failure that
// the text alone decides (an unknown name, a wrong function, an operand without an operator)
// becomes a Fail step at the place where EvalExpr would meet it, and ends the list.
struct BuiltSteps {
    std::vector<CompiledStep> steps;
    // The most levels that are open at once: the room a run needs for waiting values.
    std::size_t depth = 0;
};

[[nodiscard]] BuiltSteps buildSteps(std::string_view text, const TVarTable& table);
