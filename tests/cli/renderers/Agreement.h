#pragma once

#include "LabelBoxes.h"

#include <QImage>
#include <array>
#include <vector>

// The pixels of a rendering outside every label box, compared with the reference picture.
struct Agreement {
    // Counted by how far each lies from where the reference has its colour (see
    // distanceBetween): 0, 1, 2, and 3 or more.
    std::array<long, 4> byDistance{};
    // Pixels of a colour that the reference has nowhere: smoothed edges, which crisp shapes do
    // not have, so these are text that left its box.
    long foreign = 0;

    [[nodiscard]] long total() const;
    // The share of the pixels at that distance, in percent.
    [[nodiscard]] double percentAt(std::size_t distance) const;
    // The share of the pixels more than one pixel off, in percent.
    [[nodiscard]] double percentBeyondOne() const;
};

// Both images in QImage::Format_RGB32 and of one size.
[[nodiscard]] Agreement compareOutsideLabels(const QImage& reference, const QImage& rendered,
                                             const std::vector<LabelBox>& labels);
