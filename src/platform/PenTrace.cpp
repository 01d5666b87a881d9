#include "platform/PenTrace.h"

#include <cstdlib>
#include <optional>
#include <utility>

// A line steps along its longer axis one pixel at a time, the other coordinate in 16.16. Where
// one line of an outline ends and the next begins, the pixel they share is drawn once, and a
// pixel is added where the turn would leave a gap. Everything here has internal linkage, so that
// the compiler inlines the pieces of a line into one another also in position-independent code
// (the picture module): a frame walks tens of thousands of lines, and calls between the pieces
// made the pen a third slower.

namespace {

// Coordinates in 1/64 pixel, as the library hands them to its line drawer.
constexpr int32_t SubPixels = 64;

struct Pixel {
    int32_t X = 0;
    int32_t Y = 0;
    friend bool operator==(Pixel a, Pixel b) { return a.X == b.X && a.Y == b.Y; }
};

// The way a line runs along its longer axis.
enum class Direction : uint8_t { None, TopToBottom, BottomToTop, LeftToRight, RightToLeft };

// Which ends of a line reach half a pixel further, as the pen's square cap does.
struct Caps {
    bool Begin = false;
    bool End = false;
};

// The quotient in 16.16, truncated towards zero.
int32_t fixedDivide(int32_t x, int32_t y) {
    return int32_t(int64_t(x) * 65536 / y);
}

Direction opposite(Direction d) {
    switch (d) {
    case Direction::TopToBottom:
        return Direction::BottomToTop;
    case Direction::BottomToTop:
        return Direction::TopToBottom;
    case Direction::LeftToRight:
        return Direction::RightToLeft;
    case Direction::RightToLeft:
        return Direction::LeftToRight;
    case Direction::None:
        break;
    }
    return Direction::None;
}

// Less than a quarter of a pixel across per pixel along.
bool nearlyAxisAligned(int32_t step) {
    return std::abs(step) < (1 << 14);
}

// A line as its drawer walks it: along the longer axis (l) and across it (s), both in 1/64
// pixel, turned so that l grows from L1 to L2.
struct AxisLine {
    bool Vertical = false;
    // Given the other way round: the line is drawn from its end at L2.
    bool Swapped = false;
    int32_t L1 = 0, L2 = 0, S1 = 0;
    // s per pixel along, 16.16.
    int32_t Step = 0;
    Direction Dir = Direction::None;

    // The line from a to b; none when the ends coincide.
    static std::optional<AxisLine> Of(CanvasPoint a, CanvasPoint b) {
        const int32_t x1 = a.X * SubPixels, y1 = a.Y * SubPixels;
        const int32_t x2 = b.X * SubPixels, y2 = b.Y * SubPixels;
        AxisLine line;
        line.Vertical = std::abs(x2 - x1) < std::abs(y2 - y1);
        if (!line.Vertical && x1 == x2)
            return std::nullopt;
        line.L1 = line.Vertical ? y1 : x1;
        line.L2 = line.Vertical ? y2 : x2;
        line.S1 = line.Vertical ? x1 : y1;
        int32_t s2 = line.Vertical ? x2 : y2;
        line.Swapped = line.L1 > line.L2;
        if (line.Swapped) {
            std::swap(line.L1, line.L2);
            std::swap(line.S1, s2);
        }
        if (line.Vertical)
            line.Dir = line.Swapped ? Direction::BottomToTop : Direction::TopToBottom;
        else
            line.Dir = line.Swapped ? Direction::RightToLeft : Direction::LeftToRight;
        line.Step = fixedDivide(s2 - line.S1, line.L2 - line.L1);
        return line;
    }

    [[nodiscard]] Pixel At(int32_t along, int32_t across) const {
        return Vertical ? Pixel{across, along} : Pixel{along, across};
    }
};

// The pixels of a line along its axis, from L up to End - 1, with s (16.16) at L. Ends at least
// a pixel apart are at least 64 apart in l, so every line of distinct ends has a pixel.
struct PixelRun {
    int32_t L = 0;
    int32_t End = 0;
    int32_t S = 0;

    // The run between l1 and l2 (as the caps leave them), s given at l1.
    static PixelRun Of(const AxisLine& line, int32_t l1, int32_t l2, int32_t s) {
        PixelRun run{(l1 + 32) >> 6, (l2 + 32) >> 6, s};
        const int32_t round = line.Step > 0 ? 32 : 0;
        run.S += ((run.L * 64 + round - l1) * line.Step) >> 6;
        return run;
    }
    [[nodiscard]] Pixel First(const AxisLine& line) const { return line.At(L, S >> 16); }
    [[nodiscard]] Pixel Last(const AxisLine& line) const {
        return line.At(End - 1, (S + (End - L - 1) * line.Step) >> 16);
    }
};

class PenTrace {
public:
    PenTrace(const RasterTarget& target, uint32_t color) : t_(target), color_(color) {}

    // Where the line would end, and in which direction it runs, without drawing it.
    void RememberEndOf(const std::optional<AxisLine>& line);
    // Draws the line from a to b, joined to the previous line or to the remembered end. Ends
    // that coincide draw nothing and leave the trace as it was.
    void Line(CanvasPoint a, CanvasPoint b, Caps caps) { Line(AxisLine::Of(a, b), caps); }
    void Line(const std::optional<AxisLine>& line, Caps caps);
    // Sets the one pixel at p.
    void Dot(CanvasPoint p) const;

private:
    // Drops the pixel the previous line ended on from the run, or adds the one that closes a
    // gap at the turn, at the end of the run that is drawn first.
    void joinToLast(const AxisLine& line, Pixel first, PixelRun& run) const;
    void plotRun(const AxisLine& line, PixelRun run) const;
    void plot(Pixel p) const;

    const RasterTarget& t_;
    uint32_t color_;
    // Where the previous line ended; X < 0 when there is none to join to.
    Pixel last_{-1, -1};
    Direction lastDir_ = Direction::None;
    bool lastAxisAligned_ = false;
};

void PenTrace::RememberEndOf(const std::optional<AxisLine>& line) {
    last_ = {-1, -1};
    if (!line)
        return;
    const PixelRun run = PixelRun::Of(*line, line->L1, line->L2, line->S1 * 1024);
    last_ = line->Swapped ? run.First(*line) : run.Last(*line);
    lastDir_ = line->Dir;
    lastAxisAligned_ = nearlyAxisAligned(line->Step);
}

void PenTrace::Line(const std::optional<AxisLine>& line, Caps caps) {
    if (!line)
        return;
    if (line->Swapped)
        std::swap(caps.Begin, caps.End);
    // A line that turns straight back on the previous one gets a cap where it starts.
    if (lastDir_ == opposite(line->Dir))
        (line->Swapped ? caps.End : caps.Begin) = true;
    int32_t l1 = line->L1;
    int32_t l2 = line->L2;
    int32_t s = line->S1 * 1024;
    if (caps.Begin) {
        l1 -= 32;
        s -= line->Step >> 1;
    }
    if (caps.End)
        l2 += 32;
    PixelRun run = PixelRun::Of(*line, l1, l2, s);
    // The pixels where the line starts and ends in the order it is drawn.
    Pixel first = run.First(*line);
    Pixel last = run.Last(*line);
    if (line->Swapped)
        std::swap(first, last);
    if (last_.X >= 0)
        joinToLast(*line, first, run);
    lastDir_ = line->Dir;
    lastAxisAligned_ = nearlyAxisAligned(line->Step);
    plotRun(*line, run);
    last_ = last;
}

void PenTrace::joinToLast(const AxisLine& line, Pixel first, PixelRun& run) const {
    if (first == last_) {
        // The pixel the previous line ended on.
        if (line.Swapped) {
            --run.End;
        } else {
            ++run.L;
            run.S += line.Step;
        }
        return;
    }
    const bool diagonalTurn = nearlyAxisAligned(line.Step) && lastAxisAligned_ &&
                              last_.X != first.X && last_.Y != first.Y;
    const bool apart = std::abs(last_.X - first.X) > 1 || std::abs(last_.Y - first.Y) > 1;
    if (lastDir_ != line.Dir && (diagonalTurn || apart)) {
        // A gap at the turn.
        if (line.Swapped) {
            ++run.End;
        } else {
            --run.L;
            run.S -= line.Step;
        }
    }
}

// At least one pixel, even where the join left the run empty.
void PenTrace::plotRun(const AxisLine& line, PixelRun run) const {
    // A copy of the line, held in registers: the pixels are written through a pointer that the
    // compiler must assume could reach the line's fields.
    const AxisLine walk = line;
    do {
        plot(walk.At(run.L, run.S >> 16));
        run.S += walk.Step;
    } while (++run.L < run.End);
}

void PenTrace::Dot(CanvasPoint p) const {
    plot({p.X, p.Y});
}

void PenTrace::plot(Pixel p) const {
    if (p.X < 0 || p.X >= t_.Width || p.Y < 0 || p.Y >= t_.Height)
        return;
    t_.Bits[std::ptrdiff_t(p.Y) * t_.Stride + p.X] = color_;
}

} // namespace

void outlinePixels(const RasterTarget& target, const CanvasPoint* points, std::size_t count,
                   uint32_t pen) {
    // The outline is closed: its last line is worked out first, so that the first line knows
    // where the outline will end. When the last corner repeats the first, the library takes that
    // line from the corner before it, and when that one repeats the first too, there is none.
    // Without a repeated corner, that line is the closing one, worked out once for both.
    PenTrace trace(target, pen);
    const bool lastRepeatsFirst = count > 2 && points[count - 1] == points[0];
    const std::optional<AxisLine> closing = AxisLine::Of(points[count - 1], points[0]);
    trace.RememberEndOf(lastRepeatsFirst ? AxisLine::Of(points[count - 2], points[0]) : closing);
    for (std::size_t k = 1; k < count; ++k)
        trace.Line(points[k - 1], points[k], Caps{});
    trace.Line(closing, Caps{});
}

void linePixels(const RasterTarget& target, CanvasPoint from, CanvasPoint to, uint32_t pen) {
    PenTrace trace(target, pen);
    if (from == to) {
        trace.Dot(from);
        return;
    }
    trace.Line(from, to, Caps{true, true});
}
