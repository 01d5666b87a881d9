#include "LabelInk.h"

#include <algorithm>
#include <cstdlib>

namespace {

int colourDistance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

// The faint rims that a renderer's smoothing adds to glyphs are nearer the box's colour, so
// they do not count.
QRect inkIn(const QImage& image, const LabelBox& label) {
    QRect ink;
    const QRect& box = label.box;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (colourDistance(pixel, label.ink) < colourDistance(pixel, label.fill))
                ink |= QRect(x, y, 1, 1);
        }
    return ink;
}

bool coveredLater(const std::vector<LabelBox>& labels, std::size_t k) {
    return std::any_of(labels.begin() + long(k) + 1, labels.end(),
                       [&](const LabelBox& l) { return l.box.intersects(labels[k].box); });
}

} // namespace

std::vector<LabelInk> inspectLabels(const QImage& reference, const QImage& rendered,
                                    const std::vector<LabelBox>& labels) {
    std::vector<LabelInk> found;
    for (std::size_t k = 0; k < labels.size(); ++k) {
        if (!reference.rect().contains(labels[k].box) || coveredLater(labels, k))
            continue;
        found.push_back({labels[k].box, inkIn(reference, labels[k]), inkIn(rendered, labels[k])});
    }
    return found;
}
