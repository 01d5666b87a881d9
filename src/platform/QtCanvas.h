#pragma once

#include "platform/QtTextMetrics.h"
#include "platform/RasterRules.h"
#include "surface/Canvas.h"

#include <QFont>
#include <QImage>
#include <QPolygon>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

// The canvas of an on-screen image and of PNG export: a QImage (RGB32, white when made) painted
// with QPainter, aliased, lines 1 pixel wide unless the pen is widened. Lines, polygons and
// ellipses with coordinates anywhere in the 32-bit range are cut to a margin around the image
// before they reach QPainter, which would otherwise misdraw or stall on them.
//
// Text uses canvasFont() unless the canvas is made with another font. The font is made when text
// is first written or measured, and fonts need a QGuiApplication: it must exist by then. A
// picture without text needs none, so a font source can make one when it is called.
//
// Thin lines, small polygons and the axes' bands that lie on the image are drawn by RasterRules,
// straight into the pixels, exactly as QPainter would draw them; everything else goes through
// QPainter, opened only then. They are painted at once, on the calling thread: holding them back
// to paint together cost a list as large as the frame's cells, and on a loaded two-core machine a
// second thread painting half the rows did not shorten a frame, since the join waits for a thread
// that the other processes keep from running.
//
// One QPainter serves a whole run of operations (a frame draws thousands of cells), and the
// image may be read while it is open: it writes straight into the pixels. Image() and Resize
// close it; the next operation opens another.
class QtCanvas : public Canvas {
public:
    // Where the canvas gets its font, the first time it needs one.
    using FontSource = std::function<QFont()>;

    QtCanvas(int32_t width, int32_t height);
    QtCanvas(int32_t width, int32_t height, const QFont& font);
    QtCanvas(int32_t width, int32_t height, FontSource font);
    ~QtCanvas() override;
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    int32_t Width() const override { return image_.width(); }
    int32_t Height() const override { return image_.height(); }
    // A new white image of that size; sizes below 0 count as 0 (nothing is drawn then).
    void Resize(int32_t width, int32_t height);
    // The picture so far, with the painter closed.
    [[nodiscard]] const QImage& Image() const;

    void Polygon(const std::vector<CanvasPoint>& points) override;
    void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void TextOut(int32_t x, int32_t y, const std::string& text) override;
    int32_t TextWidth(const std::string& text) override;
    int32_t TextHeight(const std::string& text) override;
    void DrawBitmap(int32_t x, int32_t y, const Picture& picture) override;

protected:
    void DrawLine(CanvasPoint from, CanvasPoint to) override;

private:
    // The open painter, opened when needed; nullptr when there is nothing to paint on.
    QPainter* painter();
    // The open painter with the current pen and brush, each set only when it changed.
    QPainter* painterWithPenAndBrush();
    void endPainting() const;
    // The image's pixels for RasterRules; nullptr when there is nothing to paint on.
    const RasterTarget* pixelTarget();
    // The font's measure, with the font made first when this is the first text.
    const QtTextMetrics& metrics();

    QImage image_;
    // Nothing drawn since the image was made white: painting it white whole again, as a picture
    // begins, would only go over every pixel a second time.
    bool blankWhite_ = false;
    FontSource fontSource_;
    std::optional<QFont> font_;
    // The measure the SVG export is given too, so text sits on the same pixels in both.
    std::optional<QtTextMetrics> metrics_;
    // Declared after the image, so that it is closed before the image goes.
    mutable std::unique_ptr<QPainter> painter_;
    // The pixels of the image, from the first shape drawn into them until Image() or Resize.
    mutable std::optional<RasterTarget> target_;
    // What the open painter holds; unknown right after opening and after text, which paints
    // with a pen of the font colour.
    bool painterPenKnown_ = false;
    Rgb painterPen_;
    int32_t painterPenWidth_ = 0;
    bool painterBrushKnown_ = false;
    Rgb painterBrush_;
    // Kept from one polygon to the next, so that a cell costs no allocation.
    QPolygon polygon_;
};
