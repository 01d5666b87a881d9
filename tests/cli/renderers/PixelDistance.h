#pragma once

#include <QImage>
#include <QPoint>

// How far a pixel of one picture is from where the other picture has its colour: 0 when the
// other has the same colour there, 1 when it has it at one of the eight neighbours, and so on,
// up to cap. Both images in QImage::Format_RGB32 and of one size.
[[nodiscard]] int distanceTo(const QImage& from, const QImage& to, QPoint p, int cap);

// The larger of the two directions: a line one picture lacks is as far off as one it adds.
[[nodiscard]] int distanceBetween(const QImage& a, const QImage& b, QPoint p, int cap);
