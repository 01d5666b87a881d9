#pragma once

#include <QImage>
#include <QString>

// Writes the image as a PNG file; false when the file cannot be written.
[[nodiscard]] bool writePng(const QImage& image, const QString& path);
