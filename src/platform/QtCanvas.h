#pragma once

#include "surface/Canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>

class QPainter;

// The canvas of an on-screen image and of PNG export: a QImage (RGB32, white when made) painted
// with QPainter, aliased, lines 1 pixel wide unless the pen is widened. Lines, polygons and
// ellipses with coordinates anywhere in the 32-bit range are cut to a margin around the image
// before they reach QPainter, which would otherwise misdraw or stall on them.
//
// Text uses canvasFont(), so a QGuiApplication must exist before a QtCanvas is made.
class QtCanvas : public Canvas {
public:
    QtCanvas(int32_t width, int32_t height);

    int32_t Width() const override { return image_.width(); }
    int32_t Height() const override { return image_.height(); }
    // A new white image of that size; sizes below 0 count as 0 (nothing is drawn then).
    void Resize(int32_t width, int32_t height);
    [[nodiscard]] const QImage& Image() const { return image_; }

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
    QImage image_;
    QFont font_;
    QFontMetrics metrics_;

    // Sets up a painter with the current pen and brush; false when there is nothing to paint on.
    bool begin(QPainter& painter);
};
