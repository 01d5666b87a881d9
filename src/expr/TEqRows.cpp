// The equation object's evaluation of many points at once: a row computed step by step along
// all its points, a grid row after row, on several threads where the text allows it. The results
// and the fields are those of evaluating the points one after the other.

#include "expr/NameTables.h"
#include "expr/TEq.h"
#include "expr/compiled/RowsInParallel.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>
#include <thread>

namespace {
using Clock = std::chrono::steady_clock;
} // namespace

void TEq::EvaluateGrid(const std::vector<Extended>& xs, const std::vector<Extended>& ys,
                       const RowSink& sink, GridSharing sharing) {
    if (xs.empty() || ys.empty())
        return;
    rowOut_.resize(ys.size());
    // The rows done on this thread tell what the others will cost: their evaluation alone, not a
    // new text's compiling nor the sink's writes, which may wait for fresh memory. The first row
    // also pays for what a first evaluation sets up, at times a hundred times a row's cost; when
    // it alone would make sharing worth it, a second row tells.
    if (!Error && !compiled_.BuiltFor(VarTable()))
        compile(VarTable());
    std::size_t done = 0;
    bool worthSharing = false;
    do {
        const Clock::time_point start = Clock::now();
        evaluateRow(xs[done], ys, rowOut_.data());
        const Clock::duration row = Clock::now() - start;
        sink(done, rowOut_);
        ++done;
        const auto rowsLeft = static_cast<Clock::rep>(xs.size() - done);
        worthSharing = row * rowsLeft > sharing.worthSharing;
    } while (worthSharing && done < 2 && done < xs.size());
    // Random numbers must come in the order of the points, and a failed text evaluates nothing.
    // Strict rules are the interpreter's alone, which runs on this thread.
    const bool shareable = !Error && Rules == MathRules::Standard && compiled_.RandomSteps() == 0 &&
                           sharing.threads > 1 && worthSharing;
    const unsigned threads =
        shareable && sharing.upToCores
            ? std::min(sharing.threads, std::max(1u, std::thread::hardware_concurrency()))
            : sharing.threads;
    const bool inParallel = shareable && threads > 1;
    if (!inParallel) {
        for (std::size_t i = done; i < xs.size(); ++i) {
            evaluateRow(xs[i], ys, rowOut_.data());
            sink(i, rowOut_);
        }
        return;
    }
    outcomes_.resize(xs.size() * ys.size());
    readLiterals(rowPlan(), VarTable(), literals_);
    runRowsInParallel(rowPlan(), literals_, xs, done, ys, outcomes_.data(), rowRunner_, threads);
    for (std::size_t i = done; i < xs.size(); ++i) {
        takeRow(xs[i], ys, outcomes_.data() + i * ys.size(), rowOut_.data());
        sink(i, rowOut_);
    }
}

void TEq::evaluateRow(Extended x, const std::vector<Extended>& ys, EvaluatedPoint* out) {
    if (ys.empty())
        return;
    TVarTable& table = VarTable();
    if (!Error && !compiled_.BuiltFor(table))
        compile(table);
    if (Error || Rules == MathRules::Strict || !drawsInOrderAlongRows()) {
        for (std::size_t j = 0; j < ys.size(); ++j) {
            SetArg(0, x);
            SetArg(1, ys[j]);
            out[j].Value = Evaluate();
            out[j].Warning = Warning;
        }
        return;
    }
    outcomes_.resize(ys.size());
    readLiterals(rowPlan(), table, literals_);
    rowRunner_.Run(rowPlan(), literals_, x, ys.data(), ys.size(), outcomes_.data());
    takeRow(x, ys, outcomes_.data(), out);
}

// A failed evaluation is final: the points after it return 0 and change nothing, and the table
// keeps the variables of the point that failed. Values are copied as bits, which costs less than
// an 80-bit load and store.
void TEq::takeRow(Extended x, const std::vector<Extended>& ys, const CodedValue* outcomes,
                  EvaluatedPoint* out) {
    const std::size_t n = ys.size();
    // The last point evaluated: the last of the row, or the one that failed.
    std::optional<std::size_t> last;
    const bool allDefined = std::all_of(outcomes, outcomes + n, [](const CodedValue& outcome) {
        return outcome.code == ExprCode::Ok;
    });
    if (!Error && allDefined) {
        // Most rows: every point has a value, and the fields end as after any of them.
        takeCode(ExprCode::Ok);
        for (std::size_t j = 0; j < n; ++j) {
            std::memcpy(&out[j].Value, &outcomes[j].value, sizeof(Extended));
            out[j].Warning = false;
        }
        last = n - 1;
    } else {
        for (std::size_t j = 0; j < n; ++j) {
            if (Error) {
                out[j] = {0, Warning};
                continue;
            }
            takeCode(outcomes[j].code);
            std::memcpy(&out[j].Value, &outcomes[j].value, sizeof(Extended));
            out[j].Warning = Warning;
            last = j;
        }
    }
    SetArg(0, x);
    if (last) {
        SetArg(1, ys[*last]);
        bindArgs(VarTable());
    }
    SetArg(1, ys.back());
}

// Along a row, each "#" draws for all the points that reach it before the next step runs: in the
// order of the points only when there is one "#", and only when no point can fail outright,
// since a failure ends the evaluation of every later point before it draws.
bool TEq::drawsInOrderAlongRows() {
    const std::size_t draws = compiled_.RandomSteps();
    return draws == 0 || (draws == 1 && !rowPlan().CanFail());
}

const RowPlan& TEq::rowPlan() {
    if (!rowPlan_)
        rowPlan_.emplace(compiled_.Steps());
    return *rowPlan_;
}
