#include "platform/RasterRules.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

namespace {

// Coordinates in 1/64 pixel, as the library hands them to its line drawer.
constexpr int32_t SubPixels = 64;

void plot(const RasterTarget& t, int32_t x, int32_t y, uint32_t color) {
    if (x < 0 || x >= t.Width || y < 0 || y >= t.Height)
        return;
    t.Bits[std::ptrdiff_t(y) * t.Stride + x] = color;
}

// ---- Filling ------------------------------------------------------------------------------
//
// Each row is sampled at its centre; an edge crosses it at a 16.16 position that starts half
// a pixel right of the edge's top corner plus half a step, and moves by the step (the slope,
// truncated to 16.16) from one row to the next. The pixels from the crossing's integer part
// up to the next crossing's are filled, every other pair of crossings (odd-even rule).

struct FillEdge {
    int64_t X = 0;
    int64_t Step = 0;
    int32_t Top = 0;
    int32_t Bottom = 0;
};

constexpr std::size_t MaxCorners = 8;

std::size_t fillEdges(const CanvasPoint* points, std::size_t count, FillEdge (&edges)[MaxCorners]) {
    std::size_t n = 0;
    for (std::size_t k = 0; k < count; ++k) {
        CanvasPoint a = points[k];
        CanvasPoint b = points[(k + 1) % count];
        if (a.Y == b.Y)
            continue;
        if (a.Y > b.Y)
            std::swap(a, b);
        FillEdge e;
        e.Top = a.Y;
        e.Bottom = b.Y - 1;
        const int64_t start = int64_t(a.X) * 65536 + 32768;
        if (a.X == b.X) {
            e.X = start;
        } else {
            const double slope = double(b.X - a.X) / double(b.Y - a.Y);
            e.Step = int64_t(slope * 65536.);
            // The step times half a row, rounded down.
            e.X = start + ((e.Step * 32768) >> 16);
        }
        edges[n++] = e;
    }
    return n;
}

void fillPolygon(const RasterTarget& t, const CanvasPoint* points, std::size_t count,
                 uint32_t color) {
    FillEdge edges[MaxCorners];
    const std::size_t n = fillEdges(points, count, edges);
    if (n == 0)
        return;
    int32_t top = edges[0].Top;
    int32_t bottom = edges[0].Bottom;
    for (std::size_t k = 1; k < n; ++k) {
        top = std::min(top, edges[k].Top);
        bottom = std::max(bottom, edges[k].Bottom);
    }
    top = std::max(top, 0);
    bottom = std::min(bottom, t.Height - 1);
    for (int32_t y = top; y <= bottom; ++y) {
        int32_t crossings[MaxCorners];
        std::size_t c = 0;
        for (std::size_t k = 0; k < n; ++k) {
            const FillEdge& e = edges[k];
            if (y < e.Top || y > e.Bottom)
                continue;
            const int32_t x = int32_t((e.X + int64_t(y - e.Top) * e.Step) >> 16);
            std::size_t i = c++;
            for (; i > 0 && crossings[i - 1] > x; --i)
                crossings[i] = crossings[i - 1];
            crossings[i] = x;
        }
        uint32_t* row = t.Bits + std::ptrdiff_t(y) * t.Stride;
        for (std::size_t i = 0; i + 1 < c; i += 2)
            std::fill(row + crossings[i], row + crossings[i + 1], color);
    }
}

// ---- The pen ------------------------------------------------------------------------------
//
// A line steps along its longer axis one pixel at a time, the other coordinate in 16.16. Where
// one line of an outline ends and the next begins, the pixel they share is drawn once, and a
// pixel is added where the turn would leave a gap; the last line of a closed outline is worked
// out first, so that the first line knows where the outline will end.

enum Direction : int32_t {
    NoDirection = 0,
    TopToBottom = 0x1,
    BottomToTop = 0x2,
    LeftToRight = 0x4,
    RightToLeft = 0x8,
    VerticalMask = 0x3,
    HorizontalMask = 0xc,
};

enum Caps : int32_t { NoCaps = 0, CapBegin = 0x1, CapEnd = 0x2 };

int32_t swapCaps(int32_t caps) {
    return ((caps & CapBegin) << 1) | ((caps & CapEnd) >> 1);
}

// The quotient in 16.16, truncated towards zero.
int32_t fixedDivide(int32_t x, int32_t y) {
    return int32_t(int64_t(x) * 65536 / y);
}

struct Pixel {
    int32_t X = 0;
    int32_t Y = 0;
    friend bool operator==(Pixel a, Pixel b) { return a.X == b.X && a.Y == b.Y; }
};

class PenTrace {
public:
    PenTrace(const RasterTarget& target, uint32_t color) : t_(target), color_(color) {}

    // Where the line from a to b would end, and in which direction it runs, without drawing.
    void RememberEndOf(CanvasPoint a, CanvasPoint b);
    // Draws the line from a to b; false when it drew nothing.
    bool Line(CanvasPoint a, CanvasPoint b, int32_t caps);

    Pixel Last{INT_MIN, INT_MIN};

private:
    const RasterTarget& t_;
    uint32_t color_;
    int32_t lastDir_ = NoDirection;
    bool lastAxisAligned_ = false;
};

void PenTrace::RememberEndOf(CanvasPoint a, CanvasPoint b) {
    Last = {-1, -1};
    int32_t x1 = a.X * SubPixels;
    int32_t y1 = a.Y * SubPixels;
    int32_t x2 = b.X * SubPixels;
    int32_t y2 = b.Y * SubPixels;
    const int32_t dx = std::abs(x2 - x1);
    const int32_t dy = std::abs(y2 - y1);
    if (dx < dy) {
        const bool swapped = y1 > y2;
        if (swapped) {
            std::swap(y1, y2);
            std::swap(x1, x2);
        }
        const int32_t step = fixedDivide(x2 - x1, y2 - y1);
        int32_t x = x1 * 1024;
        const int32_t y = (y1 + 32) >> 6;
        const int32_t ys = (y2 + 32) >> 6;
        const int32_t round = step > 0 ? 32 : 0;
        if (y == ys)
            return;
        x += ((y * 64 + round - y1) * step) >> 6;
        if (swapped) {
            Last = {x >> 16, y};
            lastDir_ = BottomToTop;
        } else {
            Last = {(x + (ys - y - 1) * step) >> 16, ys - 1};
            lastDir_ = TopToBottom;
        }
        lastAxisAligned_ = std::abs(step) < (1 << 14);
    } else {
        if (dx == 0)
            return;
        const bool swapped = x1 > x2;
        if (swapped) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const int32_t step = fixedDivide(y2 - y1, x2 - x1);
        int32_t y = y1 * 1024;
        const int32_t x = (x1 + 32) >> 6;
        const int32_t xs = (x2 + 32) >> 6;
        const int32_t round = step > 0 ? 32 : 0;
        if (x == xs)
            return;
        y += ((x * 64 + round - x1) * step) >> 6;
        if (swapped) {
            Last = {x, y >> 16};
            lastDir_ = RightToLeft;
        } else {
            Last = {xs - 1, (y + (xs - x - 1) * step) >> 16};
            lastDir_ = LeftToRight;
        }
        lastAxisAligned_ = std::abs(step) < (1 << 14);
    }
}

bool PenTrace::Line(CanvasPoint a, CanvasPoint b, int32_t caps) {
    // Integer ends: at least a pixel long unless they coincide.
    bool drew = a.X != b.X || a.Y != b.Y;
    int32_t x1 = a.X * SubPixels;
    int32_t y1 = a.Y * SubPixels;
    int32_t x2 = b.X * SubPixels;
    int32_t y2 = b.Y * SubPixels;
    const int32_t dx = std::abs(x2 - x1);
    const int32_t dy = std::abs(y2 - y1);
    Pixel last = Last;
    const bool vertical = dx < dy;
    if (!vertical && dx == 0)
        return true;
    // The long axis first: (y, x) for a steep line, (x, y) otherwise.
    int32_t l1 = vertical ? y1 : x1;
    int32_t l2 = vertical ? y2 : x2;
    int32_t s1 = vertical ? x1 : y1;
    int32_t s2 = vertical ? x2 : y2;
    const int32_t forward = vertical ? TopToBottom : LeftToRight;
    const int32_t backward = vertical ? BottomToTop : RightToLeft;
    const int32_t mask = vertical ? VerticalMask : HorizontalMask;

    int32_t dir = forward;
    const bool swapped = l1 > l2;
    if (swapped) {
        std::swap(l1, l2);
        std::swap(s1, s2);
        caps = swapCaps(caps);
        dir = backward;
    }
    const int32_t step = fixedDivide(s2 - s1, l2 - l1);
    int32_t s = s1 * 1024;
    if ((lastDir_ ^ mask) == dir)
        caps |= swapped ? CapEnd : CapBegin;
    if (caps & CapBegin) {
        l1 -= 32;
        s -= step >> 1;
    }
    if (caps & CapEnd)
        l2 += 32;

    int32_t l = (l1 + 32) >> 6;
    int32_t ls = (l2 + 32) >> 6;
    const int32_t round = step > 0 ? 32 : 0;
    if (l != ls) {
        s += ((l * 64 + round - l1) * step) >> 6;
        auto pixel = [vertical](int32_t along, int32_t across) {
            return vertical ? Pixel{across, along} : Pixel{along, across};
        };
        Pixel first = pixel(l, s >> 16);
        last = pixel(ls - 1, (s + (ls - l - 1) * step) >> 16);
        if (swapped)
            std::swap(first, last);
        const bool axisAligned = std::abs(step) < (1 << 14);
        if (Last.X >= 0) {
            if (first == Last) {
                // The pixel the previous line ended on.
                if (swapped) {
                    --ls;
                } else {
                    ++l;
                    s += step;
                }
            } else if (lastDir_ != dir &&
                       (((axisAligned && lastAxisAligned_) && Last.X != first.X &&
                         Last.Y != first.Y) ||
                        std::abs(Last.X - first.X) > 1 || std::abs(Last.Y - first.Y) > 1)) {
                // A gap at the turn.
                if (swapped) {
                    ++ls;
                } else {
                    --l;
                    s -= step;
                }
            }
        }
        lastDir_ = dir;
        lastAxisAligned_ = axisAligned;
        do {
            const Pixel p = pixel(l, s >> 16);
            plot(t_, p.X, p.Y, color_);
            s += step;
        } while (++l < ls);
        drew = true;
    }
    Last = last;
    return drew;
}

bool onImage(CanvasPoint p, int32_t width, int32_t height) {
    return p.X >= 0 && p.X < width && p.Y >= 0 && p.Y < height;
}

} // namespace

bool PolygonDrawnExactly(const CanvasPoint* points, std::size_t count, int32_t width,
                         int32_t height) {
    if (count != 4)
        return false;
    for (std::size_t k = 0; k < count; ++k)
        if (!onImage(points[k], width, height))
            return false;
    // A corner repeated at once makes a line of no length, which the library treats apart.
    for (std::size_t k = 0; k < count; ++k)
        if (points[k] == points[(k + 1) % count])
            return false;
    const CanvasPoint* p = points;
    const bool rectangle =
        (p[0].X == p[3].X && p[1].X == p[2].X && p[0].Y == p[1].Y && p[2].Y == p[3].Y) ||
        (p[0].X == p[1].X && p[2].X == p[3].X && p[0].Y == p[3].Y && p[1].Y == p[2].Y);
    return !rectangle;
}

bool LineDrawnExactly(CanvasPoint from, CanvasPoint to, int32_t width, int32_t height) {
    return onImage(from, width, height) && onImage(to, width, height);
}

void PolygonPixels(const RasterTarget& target, const CanvasPoint* points, std::size_t count,
                   uint32_t pen, uint32_t brush) {
    if (count < 3 || count > MaxCorners)
        return;
    fillPolygon(target, points, count, brush);
    // The outline is closed: its last line is known before the first is drawn.
    PenTrace trace(target, pen);
    trace.RememberEndOf(points[count - 1], points[0]);
    CanvasPoint from = points[0];
    for (std::size_t k = 1; k < count; ++k) {
        const bool drew = trace.Line(from, points[k], NoCaps);
        // A corner that drew nothing is skipped, except the first and the last.
        if (drew || k == 1 || k == count - 1)
            from = points[k];
    }
    trace.Line(from, points[0], NoCaps);
}

void LinePixels(const RasterTarget& target, CanvasPoint from, CanvasPoint to, uint32_t pen) {
    if (from == to) {
        plot(target, from.X, from.Y, pen);
        return;
    }
    PenTrace trace(target, pen);
    trace.Last = {-1, -1};
    trace.Line(from, to, CapBegin | CapEnd);
}
