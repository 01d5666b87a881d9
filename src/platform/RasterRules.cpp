#include "platform/RasterRules.h"

#include "platform/PenTrace.h"

#include <algorithm>
#include <utility>

namespace {

// ---- Filling ------------------------------------------------------------------------------
//
// Each row is sampled at its centre; an edge crosses it at a 16.16 position that starts half
// a pixel right of the edge's top corner plus half a step, and moves by the step (the slope,
// truncated to 16.16) from one row to the next. The pixels from the crossing's integer part
// up to the next crossing's are filled, every other pair of crossings (odd-even rule).

// Left without initial values: a polygon's edges are kept in an array made for every cell, and
// clearing it cost more than filling a small cell.
struct FillEdge {
    int64_t X;
    int64_t Step;
    int32_t Top;
    int32_t Bottom;
};

constexpr std::size_t MaxCorners = 8;

// The corner after corner k, the first one after the last; without a division, which is slow
// next to the rest of a small cell.
std::size_t nextCorner(std::size_t k, std::size_t count) {
    return k + 1 == count ? 0 : k + 1;
}

std::size_t fillEdges(const CanvasPoint* points, std::size_t count, FillEdge (&edges)[MaxCorners]) {
    std::size_t n = 0;
    for (std::size_t k = 0; k < count; ++k) {
        CanvasPoint a = points[k];
        CanvasPoint b = points[nextCorner(k, count)];
        if (a.Y == b.Y)
            continue;
        if (a.Y > b.Y)
            std::swap(a, b);
        FillEdge e{};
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

bool onImage(CanvasPoint p, int32_t width, int32_t height) {
    return p.X >= 0 && p.X < width && p.Y >= 0 && p.Y < height;
}

// The one widened pen drawn here.
constexpr int32_t BandWidth = 3;

// A pixel's distance from the centre line of the band, at most this many pixels; and its place
// along the line up to this many pixels beyond the ends.
constexpr int32_t BandReach = 1;

} // namespace

bool polygonDrawnExactly(const CanvasPoint* points, std::size_t count, int32_t width,
                         int32_t height) {
    if (count != 4)
        return false;
    for (std::size_t k = 0; k < count; ++k)
        if (!onImage(points[k], width, height))
            return false;
    return true;
}

bool lineDrawnExactly(CanvasPoint from, CanvasPoint to, int32_t width, int32_t height) {
    return onImage(from, width, height) && onImage(to, width, height);
}

bool bandDrawnExactly(CanvasPoint from, CanvasPoint to, int32_t penWidth, int32_t width,
                      int32_t height) {
    const auto reachable = [&](CanvasPoint p) {
        return p.X >= BandReach && p.X < width - BandReach && p.Y >= BandReach &&
               p.Y < height - BandReach;
    };
    return penWidth == BandWidth && (from.X == to.X || from.Y == to.Y) && reachable(from) &&
           reachable(to);
}

void bandPixels(const RasterTarget& target, CanvasPoint from, CanvasPoint to, uint32_t pen) {
    if (from.X == to.X && from.Y == to.Y)
        return;
    // Along the line from its lower end a to its higher end b, and across it at c: the library's
    // round caps and its rounding of a 3-pixel pen set the three pixels across from a to b - 1,
    // and only the two from c - 1 to c at a - 1 and at b.
    const bool alongX = from.Y == to.Y;
    const int32_t a = alongX ? std::min(from.X, to.X) : std::min(from.Y, to.Y);
    const int32_t b = alongX ? std::max(from.X, to.X) : std::max(from.Y, to.Y);
    const int32_t c = alongX ? from.Y : from.X;
    for (int32_t along = a - 1; along <= b; ++along) {
        const int32_t last = along == a - 1 || along == b ? c : c + 1;
        for (int32_t across = c - 1; across <= last; ++across) {
            const int32_t x = alongX ? along : across;
            const int32_t y = alongX ? across : along;
            target.Bits[std::ptrdiff_t(y) * target.Stride + x] = pen;
        }
    }
}

void polygonPixels(const RasterTarget& target, const CanvasPoint* points, std::size_t count,
                   uint32_t pen, uint32_t brush) {
    if (count < 3 || count > MaxCorners)
        return;
    fillPolygon(target, points, count, brush);
    outlinePixels(target, points, count, pen);
}
