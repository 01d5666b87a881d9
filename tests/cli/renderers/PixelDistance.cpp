#include "PixelDistance.h"

#include <algorithm>

namespace {

QRgb colourAt(const QImage& image, int x, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] & RGB_MASK;
}

// Whether a pixel at Chebyshev distance d from p has the colour.
bool ringHolds(const QImage& image, QPoint p, int d, QRgb colour) {
    for (int dy = -d; dy <= d; ++dy) {
        const int y = p.y() + dy;
        if (y < 0 || y >= image.height())
            continue;
        // Inner rows meet the ring only at their two ends.
        const int step = (dy == -d || dy == d) ? 1 : 2 * d;
        for (int dx = -d; dx <= d; dx += step) {
            const int x = p.x() + dx;
            if (x >= 0 && x < image.width() && colourAt(image, x, y) == colour)
                return true;
        }
    }
    return false;
}

} // namespace

int distanceTo(const QImage& from, const QImage& to, QPoint p, int cap) {
    const QRgb colour = colourAt(from, p.x(), p.y());
    if (colourAt(to, p.x(), p.y()) == colour)
        return 0;
    for (int d = 1; d < cap; ++d)
        if (ringHolds(to, p, d, colour))
            return d;
    return cap;
}

int distanceBetween(const QImage& a, const QImage& b, QPoint p, int cap) {
    return std::max(distanceTo(a, b, p, cap), distanceTo(b, a, p, cap));
}
