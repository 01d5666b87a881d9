#pragma once

#include "expr/CodedValue.h"
#include "expr/RowPlan.h"
#include "expr/RowRunner.h"

#include <cstddef>
#include <memory>
#include <vector>

// Runs a plan over the rows first, first + 1, ... of the grid (xs[i], ys[j]) on up to `threads`
// threads, this one included, which take the rows one at a time: out[i * ys.size() + j] gets the
// value and code of point (i, j), as a runner gives them with these literals (see RowRunner).
// This thread uses `own`, every other thread a runner of its own. The plan must draw no random
// numbers.
//
// A thread on a busy machine may wait a whole scheduling period to start, or be held up in the
// middle of a row. So this thread waits for no other: once no row is left to take, it computes
// again every row that is not finished yet, and the first result to be done is the one kept
// (the two are the same bits). The other threads own what they read, and end on their own.
void RunRowsInParallel(std::shared_ptr<const RowPlan> plan, const std::vector<Extended>& literals,
                       const std::vector<Extended>& xs, std::size_t first,
                       const std::vector<Extended>& ys, CodedValue* out, RowRunner& own,
                       unsigned threads);
