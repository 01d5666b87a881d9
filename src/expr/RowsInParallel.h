#pragma once

#include "expr/CodedValue.h"
#include "expr/NameTables.h"
#include "expr/RowPlan.h"
#include "expr/RowRunner.h"

#include <vector>

// Runs a plan over the rows first, first + 1, ... of the grid (xs[i], ys[j]) on up to `threads`
// threads, this one included, which take the rows one at a time: out[i * ys.size() + j] gets the
// value and code of point (i, j). This thread uses `own`, every other thread a runner of its
// own; the plan and the table are only read, so nothing may change them until this returns. The
// plan must draw no random numbers. When no further thread can be started, this thread does all
// the rows; the results are the same either way.
void RunRowsInParallel(const RowPlan& plan, const TVarTable& table, const std::vector<Extended>& xs,
                       std::size_t first, const std::vector<Extended>& ys, CodedValue* out,
                       RowRunner& own, unsigned threads);
