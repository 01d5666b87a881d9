#include "Agreement.h"

#include "PixelDistance.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>

namespace {

std::unordered_set<QRgb> coloursOf(const QImage& image) {
    std::unordered_set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

} // namespace

long Agreement::total() const {
    return std::accumulate(byDistance.begin(), byDistance.end(), 0L);
}

double Agreement::percentAt(std::size_t distance) const {
    return total() == 0 ? 0 : 100.0 * double(byDistance[distance]) / double(total());
}

double Agreement::percentBeyondOne() const {
    return percentAt(2) + percentAt(3);
}

Agreement compareOutsideLabels(const QImage& reference, const QImage& rendered,
                               const std::vector<LabelBox>& labels) {
    Agreement a;
    const std::unordered_set<QRgb> palette = coloursOf(reference);
    const int cap = int(a.byDistance.size()) - 1;
    for (int y = 0; y < reference.height(); ++y)
        for (int x = 0; x < reference.width(); ++x) {
            const QPoint p(x, y);
            if (std::any_of(labels.begin(), labels.end(),
                            [p](const LabelBox& l) { return l.box.contains(p); }))
                continue;
            ++a.byDistance[std::size_t(distanceBetween(reference, rendered, p, cap))];
            a.foreign += palette.count(rendered.pixel(p)) == 0;
        }
    return a;
}
