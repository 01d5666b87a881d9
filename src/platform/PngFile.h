#pragma once

#include <QImage>
#include <string>

// The bytes of a PNG file of the image: 8-bit RGB, opaque like every picture of a canvas (an
// alpha channel is dropped). Empty when the image has no pixels, or when the memory to encode it
// could not be had.
//
// Written for speed, since a picture of orvex-cli is mostly this encoding: rows unfiltered and
// compressed in one piece by libdeflate, which on these pictures (large flat areas, thin
// outlines) takes a fraction of zlib's time for a file of about the same size.
[[nodiscard]] std::string encodePngFile(const QImage& image);
