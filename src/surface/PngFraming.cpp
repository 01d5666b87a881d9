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

std::string header(uint32_t width, uint32_t height) {
    constexpr uint8_t BitDepth = 8, ColorTypeRgb = 2, Deflate = 0, Adaptive = 0, NotInterlaced = 0;
    std::string ihdr;
    putBigEndian(ihdr, width);
    putBigEndian(ihdr, height);
    for (uint8_t field : {BitDepth, ColorTypeRgb, Deflate, Adaptive, NotInterlaced})
        ihdr.push_back(char(field));
    return ihdr;
}

} // namespace

std::string framePng(uint32_t width, uint32_t height, const uint8_t* zlib, std::size_t size,
                     PngCrc crc) {
    std::string file = "\x89PNG\r\n\x1a\n";
    file.reserve(file.size() + 25 + size + 12 * (size / LongestChunk + 1) + 12);
    const std::string ihdr = header(width, height);
    putChunk(file, "IHDR", reinterpret_cast<const uint8_t*>(ihdr.data()), ihdr.size(), crc);
    for (std::size_t done = 0; done < size; done += LongestChunk)
        putChunk(file, "IDAT", zlib + done, std::min(LongestChunk, size - done), crc);
    putChunk(file, "IEND", nullptr, 0, crc);
    return file;
}
