#pragma once

#include <QImage>
#include <string>

// The bytes of a PNG file of the image, opaque like every picture of a canvas (an alpha channel
// is dropped): a byte per pixel indexing a palette when the image has at most 256 colours, as the
// graph's pictures mostly have, 8-bit RGB otherwise; the same pixels either way. Empty when the
// image has no pixels, or when the memory to encode it could not be had.
//
// Written for speed, since a picture of orvex-cli is mostly this encoding: rows unfiltered and
// compressed in one piece by libdeflate, which on these pictures (large flat areas, thin
// outlines) takes a fraction of zlib's time for a file of about the same size; a palette's rows
// are a third of the bytes to compress.
[[nodiscard]] std::string encodePngFile(const QImage& image);
