#include "render/ProgressPacing.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A clock that stands still until the test moves it.
struct FakeClock {
    std::chrono::steady_clock::time_point now{};
    ProgressClock reader() {
        return [this] { return now; };
    }
};

struct Report {
    std::chrono::milliseconds after; // since the paint began
    int32_t position;
};

// One paint's reports through a pacing of 50 ms: what reaches the bar, Finish included.
std::vector<int32_t> shownOf(const std::vector<Report>& reports) {
    FakeClock clock;
    const auto begin = clock.now;
    std::vector<int32_t> shown;
    ProgressPacing pacing([&shown](int32_t p) { shown.push_back(p); }, 50ms, clock.reader());
    for (const Report& r : reports) {
        clock.now = begin + r.after;
        pacing.Report(r.position);
    }
    pacing.Finish();
    return shown;
}

TEST(ProgressPacing, ShowsWhatTheEyeCanFollow) {
    const struct {
        const char* name;
        std::vector<Report> reports;
        std::vector<int32_t> shown;
    } rows[] = {
        {"a fast paint shows only its end", {{0ms, 0}, {0ms, 0}, {5ms, 50}, {9ms, 100}}, {100}},
        {"a slow paint shows a step each 50 ms",
         {{0ms, 0},
          {20ms, 10},
          {50ms, 20},
          {70ms, 30},
          {99ms, 40},
          {100ms, 50},
          {160ms, 60},
          {170ms, 100}},
         {20, 50, 60, 100}},
        {"the end already shown is not shown again", {{0ms, 0}, {60ms, 100}, {60ms, 100}}, {100}},
        {"a position shown once is not shown again", {{50ms, 0}, {200ms, 0}}, {0}},
        {"nothing reported, nothing shown", {}, {}},
    };
    for (const auto& r : rows)
        EXPECT_EQ(shownOf(r.reports), r.shown) << r.name;
}

TEST(ProgressPacing, NoStepTimeShowsEveryNewPosition) {
    FakeClock clock;
    std::vector<int32_t> shown;
    ProgressPacing pacing([&shown](int32_t p) { shown.push_back(p); }, 0ms, clock.reader());
    for (int32_t p : {0, 0, 10, 20, 20, 100, 100})
        pacing.Report(p);
    pacing.Finish();
    EXPECT_EQ(shown, (std::vector<int32_t>{0, 10, 20, 100}));
}

} // namespace
