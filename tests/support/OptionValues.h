#pragma once

#include "model/DisplayOptionTable.h"

#include <cstdint>

// A value of the option other than its start-up value, within its bounds: a box turned over, a
// number at the far end of its range.
inline int32_t OtherValue(const DisplayOption& row) {
    if (row.Kind == OptionKind::Box)
        return row.Default ? 0 : 1;
    return row.Default == row.Bounds.High ? row.Bounds.Low : row.Bounds.High;
}
