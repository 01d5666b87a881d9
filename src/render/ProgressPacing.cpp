#include "render/ProgressPacing.h"

#include <utility>

ProgressPacing::ProgressPacing(PaintProgress show, std::chrono::milliseconds step,
                               ProgressClock now)
    : show_(std::move(show)), step_(step), now_(std::move(now)), lastShownAt_(now_()) {}

void ProgressPacing::Report(int32_t position) {
    latest_ = position;
    if (position == shown_)
        return;
    const auto at = now_();
    if (at - lastShownAt_ < step_)
        return;
    show_(position);
    shown_ = position;
    lastShownAt_ = at;
}

void ProgressPacing::Finish() {
    if (latest_ && latest_ != shown_) {
        show_(*latest_);
        shown_ = latest_;
    }
}
