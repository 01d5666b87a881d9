#include "platform/PngFile.h"

#include "platform/HugePages.h"
#include "surface/PngFraming.h"

#include <cstdint>
#include <libdeflate.h>
#include <memory>
#include <new>
#include <utility>

namespace {

// A low level: the higher ones search longer for matches that these pictures hardly have.
constexpr int CompressionLevel = 2;
constexpr uint8_t FilterNone = 0;
constexpr size_t BytesPerPixel = 3;

struct FreeCompressor {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

// Bytes that are not zeroed when made: every byte of rawRows is written, and of the compressor's
// room only the part it fills, so zeroing would only touch pages for nothing.
struct Bytes {
    std::unique_ptr<uint8_t[]> data;
    size_t size = 0;
};

// The rows, written whole, on huge pages.
struct RowBytes {
    HugePageBytes data;
    size_t size = 0;
};

// Size 0 when the memory cannot be had.
Bytes uninitialisedBytes(size_t size) {
    std::unique_ptr<uint8_t[]> data(new (std::nothrow) uint8_t[size]);
    const size_t had = data ? size : 0;
    return {std::move(data), had};
}

// The rows as PNG compresses them: each a filter byte, then its pixels as red, green, blue.
RowBytes rawRows(const QImage& image) {
    const size_t width = size_t(image.width());
    const size_t rowBytes = 1 + width * BytesPerPixel;
    RowBytes raw{allocateHugePages(rowBytes * size_t(image.height())), 0};
    if (!raw.data)
        return raw;
    raw.size = rowBytes * size_t(image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* pixel = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uint8_t* out = raw.data.get() + rowBytes * size_t(y);
        *out++ = FilterNone;
        for (size_t x = 0; x < width; ++x, out += BytesPerPixel) {
            out[0] = uint8_t(qRed(pixel[x]));
            out[1] = uint8_t(qGreen(pixel[x]));
            out[2] = uint8_t(qBlue(pixel[x]));
        }
    }
    return raw;
}

// The rows as a zlib stream; size 0 when there is no memory for it.
Bytes compressed(const RowBytes& raw) {
    const std::unique_ptr<libdeflate_compressor, FreeCompressor> compressor(
        libdeflate_alloc_compressor(CompressionLevel));
    if (raw.size == 0 || !compressor)
        return {};
    Bytes out = uninitialisedBytes(libdeflate_zlib_compress_bound(compressor.get(), raw.size));
    out.size = libdeflate_zlib_compress(compressor.get(), raw.data.get(), raw.size, out.data.get(),
                                        out.size);
    return out;
}

} // namespace

std::string encodePngFile(const QImage& image) {
    if (image.isNull() || image.width() == 0 || image.height() == 0)
        return {};
    const QImage rgb = image.format() == QImage::Format_RGB32
                           ? image
                           : image.convertToFormat(QImage::Format_RGB32);
    const Bytes pixels = compressed(rawRows(rgb));
    if (pixels.size == 0)
        return {};
    // libdeflate's CRC works through a large picture's rows far faster than a byte at a time.
    return framePng(uint32_t(rgb.width()), uint32_t(rgb.height()), pixels.data.get(), pixels.size,
                    libdeflate_crc32);
}
