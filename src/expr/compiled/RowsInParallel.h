#pragma once

#include "expr/CodedValue.h"
#include "expr/compiled/RowPlan.h"
#include "expr/compiled/RowRunner.h"

#include <cstddef>
#include <vector>

// Runs a plan over the rows first, first + 1, ... of the grid (xs[i], ys[j]) on up to `threads`
// threads, this one included, which take the rows one at a time: out[i * ys.size() + j] gets the
// value and code of point (i, j), as a runner gives them with these literals (see RowRunner).
// This thread uses `own`, every other thread a runner of its own. Every thread started has ended
// when this returns. The plan must draw no random numbers.
void runRowsInParallel(const RowPlan& plan, const std::vector<Extended>& literals,
                       const std::vector<Extended>& xs, std::size_t first,
                       const std::vector<Extended>& ys, CodedValue* out, RowRunner& own,
                       unsigned threads);
