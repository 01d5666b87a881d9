#pragma once

#include "platform/RasterRules.h"

#include <cstdint>

// The 1-pixel pen of RasterRules: the pixels the library's line drawer sets for a line, and for
// the lines of an outline one after another.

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

class PenTrace {
public:
    PenTrace(const RasterTarget& target, uint32_t color) : t_(target), color_(color) {}

    // Where the line from a to b would end, and in which direction it runs, without drawing.
    void RememberEndOf(CanvasPoint a, CanvasPoint b);
    // Draws the line from a to b, joined to the previous line or to the remembered end. Ends
    // that coincide draw nothing and leave the trace as it was.
    void Line(CanvasPoint a, CanvasPoint b, Caps caps);
    // Sets the one pixel at p.
    void Dot(CanvasPoint p) const;

private:
    struct AxisLine;
    struct PixelRun;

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
