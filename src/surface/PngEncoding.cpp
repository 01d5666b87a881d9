#include "surface/PngEncoding.h"

#include "surface/PngFraming.h"

#include <algorithm>
#include <array>

namespace {

using Bytes = std::vector<uint8_t>;

const std::array<uint32_t, 256>& crcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

uint32_t crc32(uint32_t crc, const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    uint32_t c = crc ^ 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i)
        c = crcTable()[(c ^ bytes[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

uint32_t adler32(const Bytes& data) {
    uint32_t a = 1;
    uint32_t b = 0;
    for (uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void putBigEndian(Bytes& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(value >> shift));
}

// The scanlines of the image: each row a filter byte (0, none) and then R, G, B per pixel.
Bytes scanlines(const Picture& picture) {
    Bytes raw;
    raw.reserve(size_t(picture.Height) * (1 + 3 * size_t(picture.Width)));
    for (int32_t y = 0; y < picture.Height; ++y) {
        raw.push_back(0);
        for (int32_t x = 0; x < picture.Width; ++x) {
            const size_t i = size_t(y) * size_t(picture.Width) + size_t(x);
            const Rgb c = picture.Palette[i < picture.Indices.size() ? picture.Indices[i] : 0];
            raw.insert(raw.end(), {c.R, c.G, c.B});
        }
    }
    return raw;
}

// A zlib stream made of stored (uncompressed) deflate blocks of at most 65535 bytes.
Bytes storedZlib(const Bytes& raw) {
    Bytes out{0x78, 0x01};
    size_t pos = 0;
    do {
        const size_t length = std::min<size_t>(65535, raw.size() - pos);
        const bool last = pos + length == raw.size();
        out.push_back(last ? 1 : 0);
        out.insert(out.end(), {uint8_t(length), uint8_t(length >> 8), uint8_t(~length),
                               uint8_t(~length >> 8)});
        out.insert(out.end(), raw.begin() + long(pos), raw.begin() + long(pos + length));
        pos += length;
    } while (pos < raw.size());
    putBigEndian(out, adler32(raw));
    return out;
}

} // namespace

std::vector<uint8_t> encodePng(const Picture& picture) {
    if (picture.Width <= 0 || picture.Height <= 0)
        return {};
    const Bytes zlib = storedZlib(scanlines(picture));
    const std::string file = framePng(uint32_t(picture.Width), uint32_t(picture.Height),
                                      zlib.data(), zlib.size(), crc32);
    return Bytes(file.begin(), file.end());
}

std::string encodeBase64(const std::vector<uint8_t>& bytes) {
    static const char alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t left = bytes.size() - i;
        const uint32_t group = uint32_t(bytes[i]) << 16 |
                               (left > 1 ? uint32_t(bytes[i + 1]) << 8 : 0) |
                               (left > 2 ? uint32_t(bytes[i + 2]) : 0);
        out += alphabet[(group >> 18) & 63];
        out += alphabet[(group >> 12) & 63];
        out += left > 1 ? alphabet[(group >> 6) & 63] : '=';
        out += left > 2 ? alphabet[group & 63] : '=';
    }
    return out;
}
