#include "expr/compiled/RowsInParallel.h"

#include <atomic>
#include <system_error>
#include <thread>

void runRowsInParallel(const RowPlan& plan, const std::vector<Extended>& literals,
                       const std::vector<Extended>& xs, std::size_t first,
                       const std::vector<Extended>& ys, CodedValue* out, RowRunner& own,
                       unsigned threads) {
    // Rows are taken one at a time by whichever thread asks first, so a thread that starts late
    // on a busy machine finds fewer rows left, or none, instead of holding the others up.
    std::atomic<std::size_t> next{first};
    const auto work = [&](RowRunner& runner) {
        for (std::size_t i = next++; i < xs.size(); i = next++)
            runner.Run(plan, literals, xs[i], ys.data(), ys.size(), out + i * ys.size());
    };
    std::vector<std::thread> helpers;
    for (unsigned t = 1; t < threads; ++t) {
        try {
            helpers.emplace_back([&work] {
                RowRunner runner;
                work(runner);
            });
        } catch (const std::system_error&) {
            break; // the threads already started and this one share the rows
        }
    }
    work(own);
    for (std::thread& helper : helpers)
        helper.join();
}
