#pragma once

#include "render/PaintProgress.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

using ProgressClock = std::function<std::chrono::steady_clock::time_point()>;

// Stands between one paint and a progress bar on screen, which costs far more to show than a
// fast paint takes. The paint's positions (rising, each tenth once) are passed on only once the
// paint has run for the step time, and then no oftener than once per step time; a paint shorter
// than that leaves the bar alone until Finish. Made afresh for every paint.
class ProgressPacing {
public:
    ProgressPacing(PaintProgress show, std::chrono::milliseconds step,
                   ProgressClock now = std::chrono::steady_clock::now);

    // The callback to give the paint.
    void Report(int32_t position);
    // The paint is over: the last position reported is shown, unless it was already.
    void Finish();

private:
    PaintProgress show_;
    std::chrono::milliseconds step_;
    ProgressClock now_;
    std::chrono::steady_clock::time_point lastShownAt_;
    std::optional<int32_t> shown_;
    std::optional<int32_t> latest_;
};
