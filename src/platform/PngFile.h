#pragma once

#include <QImage>
#include <string>

// The bytes of a PNG file of the image; empty when the image has no pixels to encode.
[[nodiscard]] std::string encodePngFile(const QImage& image);
