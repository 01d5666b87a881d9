#pragma once

#include "expr/Extended.h"

#include <cmath>
#include <cstdint>

// Round half to even (the default rounding mode) into 64 bits, for a value inside the 64-bit
// range: the value std::llrint gives. On x87 this is one store instruction, in the rounding mode
// in force; converting the result of rint instead would switch the mode to truncation and back
// around the store, which costs more than the rest of a projection.
[[nodiscard]] inline int64_t roundEven(Extended v) {
#if defined(__x86_64__) || defined(__i386__)
    int64_t r;
    __asm__("fistpll %0" : "=m"(r) : "t"(v) : "st");
    return r;
#else
    return std::llrint(v);
#endif
}
