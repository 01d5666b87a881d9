#include "surface/PngFraming.h"

#include <algorithm>

namespace {

// Chunk lengths are below 2^31; the compressed rows of a very large picture take several.
constexpr std::size_t LongestChunk = std::size_t(1) << 30;

void putBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(char(uint8_t(value >> shift)));
}

// A chunk: length, type and data, and the CRC of type and data.
void putChunk(std::string& out, const char (&type)[5], const uint8_t* data, std::size_t size,
              PngCrc crc) {
    putBigEndian(out, uint32_t(size));
    const std::size_t start = out.size();
    out.append(type, 4);
    if (size > 0)
        out.append(reinterpret_cast<const char*>(data), size);
    putBigEndian(out, crc(0, out.data() + start, out.size() - start));
}

constexpr uint8_t ColorTypeRgb = 2;
constexpr uint8_t ColorTypePalette = 3;

std::string header(uint32_t width, uint32_t height, uint8_t colorType) {
    constexpr uint8_t BitDepth = 8, Deflate = 0, Adaptive = 0, NotInterlaced = 0;
    std::string ihdr;
    putBigEndian(ihdr, width);
    putBigEndian(ihdr, height);
    for (uint8_t field : {BitDepth, colorType, Deflate, Adaptive, NotInterlaced})
        ihdr.push_back(char(field));
    return ihdr;
}

// The file with a palette chunk when paletteSize is not 0.
std::string frame(uint32_t width, uint32_t height, const uint8_t* palette, std::size_t paletteSize,
                  const uint8_t* zlib, std::size_t size, PngCrc crc) {
    std::string file = "\x89PNG\r\n\x1a\n";
    file.reserve(file.size() + 25 + 12 + paletteSize + size + 12 * (size / LongestChunk + 1) + 12);
    const std::string ihdr =
        header(width, height, paletteSize > 0 ? ColorTypePalette : ColorTypeRgb);
    putChunk(file, "IHDR", reinterpret_cast<const uint8_t*>(ihdr.data()), ihdr.size(), crc);
    if (paletteSize > 0)
        putChunk(file, "PLTE", palette, paletteSize, crc);
    for (std::size_t done = 0; done < size; done += LongestChunk)
        putChunk(file, "IDAT", zlib + done, std::min(LongestChunk, size - done), crc);
    putChunk(file, "IEND", nullptr, 0, crc);
    return file;
}

} // namespace

std::string framePng(uint32_t width, uint32_t height, const uint8_t* zlib, std::size_t size,
                     PngCrc crc) {
    return frame(width, height, nullptr, 0, zlib, size, crc);
}

std::string framePalettePng(uint32_t width, uint32_t height, const uint8_t* palette,
                            std::size_t paletteSize, const uint8_t* zlib, std::size_t size,
                            PngCrc crc) {
    return frame(width, height, palette, paletteSize, zlib, size, crc);
}
