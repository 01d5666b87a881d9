#pragma once

#include "LabelBoxes.h"

#include <QImage>
#include <QRect>
#include <vector>

// Where the text of one label lies in a rendering and in the reference picture: the bounding
// box of the pixels nearer the text's colour than the box's.
struct LabelInk {
    QRect box;
    QRect referenceInk;
    QRect renderedInk;
};

// Every label whose box is wholly in view and covered by no later label. Both images in
// QImage::Format_RGB32.
[[nodiscard]] std::vector<LabelInk> inspectLabels(const QImage& reference, const QImage& rendered,
                                                  const std::vector<LabelBox>& labels);
