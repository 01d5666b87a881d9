#pragma once

#include "expr/TEq.h"

#include <vector>

// The points (x, ys[j]) in turn, as a grid of that one row: what SetArg(0, x), SetArg(1, ys[j])
// and Evaluate would return at each point and the Warning they would leave, with the object's
// fields, Args and the name table left as after the last of them.
inline std::vector<EvaluatedPoint> EvaluateRow(TEq& eq, Extended x,
                                               const std::vector<Extended>& ys) {
    std::vector<EvaluatedPoint> row;
    eq.EvaluateGrid(
        {x}, ys, [&](std::size_t, const std::vector<EvaluatedPoint>& points) { row = points; },
        GridSharing{});
    return row;
}
