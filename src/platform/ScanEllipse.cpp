#include "platform/ScanEllipse.h"

#include <algorithm>
#include <cmath>

namespace {

struct Span {
    long double Low;
    long double High;
};

// Where the ellipse with centre c and half-axis a (along) and b (across) crosses the line at
// distance d from its centre across; nothing when it does not.
bool crossing(long double c, long double a, long double b, long double d, Span& span) {
    if (b <= 0 || std::fabs(d) > b)
        return false;
    const long double ratio = d / b;
    const long double half = a * std::sqrt(1 - ratio * ratio);
    span = {c - half, c + half};
    return true;
}

void setDot(QImage& image, long long x, long long y, int width, QRgb colour) {
    const long long from = -(width - 1) / 2;
    for (long long dy = from; dy < from + width; ++dy)
        for (long long dx = from; dx < from + width; ++dx)
            if (x + dx >= 0 && x + dx < image.width() && y + dy >= 0 && y + dy < image.height())
                image.setPixel(int(x + dx), int(y + dy), colour);
}

void fillRow(QImage& image, int y, long double low, long double high, QRgb colour) {
    const long double from = std::max<long double>(0, std::ceil(low));
    const long double to = std::min<long double>(image.width() - 1, std::floor(high));
    for (long long x = (long long)from; x <= (long long)to; ++x)
        image.setPixel(int(x), y, colour);
}

} // namespace

void scanEllipse(QImage& image, long double x1, long double y1, long double x2, long double y2,
                 QRgb pen, int penWidth, QRgb brush) {
    const long double cx = (x1 + x2) / 2;
    const long double cy = (y1 + y2) / 2;
    const long double a = (x2 - x1) / 2;
    const long double b = (y2 - y1) / 2;
    Span span;
    // The inside and the left and right ends of each row, then the top and bottom ends of each
    // column, so that flat parts of the outline are closed too.
    for (int y = 0; y < image.height(); ++y) {
        if (!crossing(cx, a, b, y - cy, span))
            continue;
        fillRow(image, y, span.Low, span.High, brush);
        setDot(image, std::llround(span.Low), y, penWidth, pen);
        setDot(image, std::llround(span.High), y, penWidth, pen);
    }
    for (int x = 0; x < image.width(); ++x) {
        if (!crossing(cy, b, a, x - cx, span))
            continue;
        setDot(image, x, std::llround(span.Low), penWidth, pen);
        setDot(image, x, std::llround(span.High), penWidth, pen);
    }
}
