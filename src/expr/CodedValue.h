#pragma once

#include "expr/Extended.h"

#include <cstdint>

// The codes of the engine. Arithmetic faults are positive; refusals of a text and failures of an
// evaluation are negative; 0 is success.
namespace ExprCode {
constexpr int32_t Ok = 0;
constexpr int32_t DivisionByZero = 1;
constexpr int32_t Overflow = 2;
constexpr int32_t InvalidOperation = 3;
constexpr int32_t Empty = -1;
constexpr int32_t SyntaxError = -2;
constexpr int32_t TooComplex = -3;
constexpr int32_t EvaluationFailed = -255;
} // namespace ExprCode

// A value together with the code of the step that produced it; the value is 0 whenever the code
// is not ExprCode::Ok.
struct CodedValue {
    Extended value = 0;
    int32_t code = ExprCode::Ok;
};
