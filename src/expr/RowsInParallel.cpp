#include "expr/RowsInParallel.h"

#include <atomic>
#include <cstddef>
#include <system_error>
#include <thread>

namespace {

// The rows of one grid, handed out one at a time to whichever thread asks first, so that a
// thread slowed by other work on the machine, or by costly rows, takes fewer of them.
class RowQueue {
public:
    RowQueue(const RowPlan& plan, const TVarTable& table, const std::vector<Extended>& xs,
             std::size_t first, const std::vector<Extended>& ys, CodedValue* out)
        : plan_(plan), table_(table), xs_(xs), ys_(ys), out_(out), next_(first) {}

    void work(RowRunner& runner) {
        for (std::size_t i = next_++; i < xs_.size(); i = next_++)
            runner.Run(plan_, table_, xs_[i], ys_.data(), ys_.size(), out_ + i * ys_.size());
    }

private:
    const RowPlan& plan_;
    const TVarTable& table_;
    const std::vector<Extended>& xs_;
    const std::vector<Extended>& ys_;
    CodedValue* out_;
    std::atomic<std::size_t> next_;
};

} // namespace

void RunRowsInParallel(const RowPlan& plan, const TVarTable& table, const std::vector<Extended>& xs,
                       std::size_t first, const std::vector<Extended>& ys, CodedValue* out,
                       RowRunner& own, unsigned threads) {
    RowQueue queue(plan, table, xs, first, ys, out);
    const std::size_t helpers = threads > 1 ? threads - 1 : 0;
    // Made here, so that each helper's room outlives its thread.
    std::vector<RowRunner> runners(helpers);
    std::vector<std::thread> started;
    for (RowRunner& runner : runners) {
        try {
            started.emplace_back([&queue, &runner] { queue.work(runner); });
        } catch (const std::system_error&) {
            break; // the threads already started and this one share the rows
        }
    }
    queue.work(own);
    for (std::thread& t : started)
        t.join();
}
