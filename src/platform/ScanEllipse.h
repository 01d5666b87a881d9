#pragma once

#include <QImage>

// An ellipse drawn row by row straight into the image, for boxes too large to hand to QPainter:
// the cost follows the image, not the ellipse, and the coordinates may be anywhere. The box is
// [x1, x2] x [y1, y2] with x1 <= x2 and y1 <= y2; the outline is drawn with a square pen of
// the given width, the inside filled with the brush.
void scanEllipse(QImage& image, long double x1, long double y1, long double x2, long double y2,
                 QRgb pen, int penWidth, QRgb brush);
