#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The CRC-32 of PNG's chunks (that of zlib and gzip): crc continued over size bytes, 0 to start.
using PngCrc = uint32_t (*)(uint32_t crc, const void* data, std::size_t size);

// A whole PNG file of an opaque 8-bit RGB image, width x height pixels (both > 0), around the
// zlib stream of its rows (each a filter byte, then red, green, blue per pixel): the signature,
// the header, the stream in IDAT chunks of at most 2^30 bytes, and the end. The encoders differ
// only in how they compress and how fast they work out the chunks' CRCs.
[[nodiscard]] std::string framePng(uint32_t width, uint32_t height, const uint8_t* zlib,
                                   std::size_t size, PngCrc crc);

// The same for an image of at most 256 colours whose rows hold, after the filter byte, one byte
// per pixel: its index into the palette, which holds red, green, blue of each colour in turn
// (paletteSize bytes, 3 to 768, a multiple of 3).
[[nodiscard]] std::string framePalettePng(uint32_t width, uint32_t height, const uint8_t* palette,
                                          std::size_t paletteSize, const uint8_t* zlib,
                                          std::size_t size, PngCrc crc);
