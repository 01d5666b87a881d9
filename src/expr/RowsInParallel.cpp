#include "expr/RowsInParallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// The rows of one grid and everything needed to compute them, shared by the threads that take
// part: one that is held up may still be computing a row after the caller has returned.
class RowQueue {
public:
    RowQueue(std::shared_ptr<const RowPlan> plan, const std::vector<Extended>& literals,
             const std::vector<Extended>& xs, std::size_t first, const std::vector<Extended>& ys)
        : plan_(std::move(plan)), literals_(literals), xs_(xs), ys_(ys), first_(first),
          results_(xs.size() * ys.size()), next_(first), taken_(xs.size()),
          unfinished_(first < xs.size() ? xs.size() - first : 0) {}

    // Takes rows one at a time, whichever thread asks first, until none is left.
    void work(RowRunner& runner) {
        std::vector<CodedValue> row(ys_.size());
        for (std::size_t i = next_++; i < xs_.size(); i = next_++)
            compute(runner, i, row);
    }
    // The rows whose result is not in yet, computed by this thread too.
    void finishOthers(RowRunner& runner) {
        std::vector<CodedValue> row(ys_.size());
        for (std::size_t i = first_; i < xs_.size(); ++i)
            if (!taken_[i].load(std::memory_order_acquire))
                compute(runner, i, row);
        std::unique_lock<std::mutex> lock(mutex_);
        allDone_.wait(lock, [this] { return unfinished_ == 0; });
    }
    [[nodiscard]] const CodedValue* results() const { return results_.data(); }

private:
    void compute(RowRunner& runner, std::size_t i, std::vector<CodedValue>& row) {
        runner.Run(*plan_, literals_, xs_[i], ys_.data(), ys_.size(), row.data());
        // The first to finish the row writes it; a later one has the same bits.
        if (taken_[i].exchange(true, std::memory_order_acq_rel))
            return;
        std::copy(row.begin(), row.end(), results_.begin() + i * ys_.size());
        const std::lock_guard<std::mutex> lock(mutex_);
        if (--unfinished_ == 0)
            allDone_.notify_all();
    }

    const std::shared_ptr<const RowPlan> plan_;
    const std::vector<Extended> literals_;
    const std::vector<Extended> xs_;
    const std::vector<Extended> ys_;
    const std::size_t first_;
    std::vector<CodedValue> results_;
    std::atomic<std::size_t> next_;
    std::vector<std::atomic<bool>> taken_;
    std::mutex mutex_;
    std::condition_variable allDone_;
    std::size_t unfinished_;
};

} // namespace

void RunRowsInParallel(std::shared_ptr<const RowPlan> plan, const std::vector<Extended>& literals,
                       const std::vector<Extended>& xs, std::size_t first,
                       const std::vector<Extended>& ys, CodedValue* out, RowRunner& own,
                       unsigned threads) {
    const auto queue = std::make_shared<RowQueue>(std::move(plan), literals, xs, first, ys);
    for (unsigned t = 1; t < threads; ++t) {
        try {
            std::thread([queue] {
                RowRunner runner;
                queue->work(runner);
            }).detach();
        } catch (const std::system_error&) {
            break; // the threads already started and this one share the rows
        }
    }
    queue->work(own);
    queue->finishOthers(own);
    const std::size_t from = first * ys.size();
    std::copy(queue->results() + from, queue->results() + xs.size() * ys.size(), out + from);
}
