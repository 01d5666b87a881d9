#pragma once

#include "surface/Picture.h"
#include "surface/Rgb.h"

#include <cstdint>
#include <string>
#include <vector>

struct CanvasPoint {
    int32_t X = 0;
    int32_t Y = 0;

    friend constexpr bool operator==(CanvasPoint a, CanvasPoint b) {
        return a.X == b.X && a.Y == b.Y;
    }
    friend constexpr bool operator!=(CanvasPoint a, CanvasPoint b) { return !(a == b); }
};

// The drawing surface of one image: a pen (colour, width), a brush, a font colour and a current
// position, all of which persist from one operation to the next until changed. Coordinates are
// pixels from the top-left corner, y growing downwards. Drawing is aliased.
//
// The settings and the current position live here; an implementation supplies the primitives.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;

    void SetPenColor(Rgb c) { pen_ = c; }
    void SetPenWidth(int32_t w) { penWidth_ = w; }
    void SetBrushColor(Rgb c) { brush_ = c; }
    void SetFontColor(Rgb c) { font_ = c; }
    Rgb PenColor() const { return pen_; }
    int32_t PenWidth() const { return penWidth_; }
    Rgb BrushColor() const { return brush_; }
    Rgb FontColor() const { return font_; }

    void MoveTo(int32_t x, int32_t y) { pos_ = {x, y}; }
    // Draws with the pen from the current position to (x, y), which becomes the current position.
    void LineTo(int32_t x, int32_t y) {
        CanvasPoint from = pos_;
        pos_ = {x, y};
        DrawLine(from, pos_);
    }

    // Fills the closed polygon with the brush and outlines it with the pen.
    virtual void Polygon(const std::vector<CanvasPoint>& points) = 0;
    // The ellipse inscribed in the box, outlined with the pen and filled with the brush.
    virtual void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
    // Fills [x1, x2) x [y1, y2) with the brush, without outline.
    virtual void FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
    // Text in the font colour, top-left corner at (x, y), on an opaque box of the brush colour.
    virtual void TextOut(int32_t x, int32_t y, const std::string& text) = 0;
    virtual int32_t TextWidth(const std::string& text) = 0;
    virtual int32_t TextHeight(const std::string& text) = 0;
    // Copies the picture opaque with its top-left corner at (x, y).
    virtual void DrawBitmap(int32_t x, int32_t y, const Picture& picture) = 0;
    // Completes every operation handed so far. A canvas may hold operations back to draw them
    // together; one that draws each at once has nothing to do here.
    virtual void Flush() {}

protected:
    virtual void DrawLine(CanvasPoint from, CanvasPoint to) = 0;

private:
    Rgb pen_ = colors::Black;
    int32_t penWidth_ = 1;
    Rgb brush_ = colors::White;
    Rgb font_ = colors::Black;
    CanvasPoint pos_;
};
