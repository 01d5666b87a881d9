#include "platform/PngFile.h"

#include "platform/HugePages.h"
#include "surface/PngFraming.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <libdeflate.h>
#include <memory>
#include <new>
#include <optional>
#include <utility>
#include <vector>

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

// The rows, written whole, on huge pages; size 0 when there is no memory for them.
struct RowBytes {
    HugePageBytes data;
    size_t size = 0;
};

RowBytes rowBytes(size_t size) {
    RowBytes rows{allocateHugePages(size), 0};
    if (rows.data)
        rows.size = size;
    return rows;
}

// Size 0 when the memory cannot be had.
Bytes uninitialisedBytes(size_t size) {
    std::unique_ptr<uint8_t[]> data(new (std::nothrow) uint8_t[size]);
    const size_t had = data ? size : 0;
    return {std::move(data), had};
}

// The rows as PNG compresses them: each a filter byte, then its pixels as red, green, blue.
RowBytes rawRows(const QImage& image) {
    const size_t width = size_t(image.width());
    const size_t rowSize = 1 + width * BytesPerPixel;
    RowBytes raw = rowBytes(rowSize * size_t(image.height()));
    if (raw.size == 0)
        return raw;
    for (int y = 0; y < image.height(); ++y) {
        const auto* pixel = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uint8_t* out = raw.data.get() + rowSize * size_t(y);
        *out++ = FilterNone;
        for (size_t x = 0; x < width; ++x, out += BytesPerPixel) {
            out[0] = uint8_t(qRed(pixel[x]));
            out[1] = uint8_t(qGreen(pixel[x]));
            out[2] = uint8_t(qBlue(pixel[x]));
        }
    }
    return raw;
}

// The colours of a picture in the order they are first met, each with its index, for a picture
// of at most 256 of them. Runs of one colour are the rule, so the last one is kept at hand.
class PaletteIndex {
public:
    // The index of the colour, a new one when it is new; none once it would be the 257th.
    std::optional<uint8_t> IndexOf(uint32_t color) {
        color |= Opaque;
        if (color == last_)
            return lastIndex_;
        std::size_t slot = (color * 2654435761u) >> (32 - SlotBits);
        while (slots_[slot].Color != color) {
            if (slots_[slot].Color == 0) {
                if (count_ == MaxColors)
                    return std::nullopt;
                slots_[slot] = {color, uint8_t(count_)};
                colors_[count_++] = color;
                break;
            }
            slot = (slot + 1) & (Slots - 1);
        }
        last_ = color;
        lastIndex_ = slots_[slot].Index;
        return lastIndex_;
    }

    // Red, green and blue of each colour, in the order of their indices.
    std::vector<uint8_t> Palette() const {
        std::vector<uint8_t> palette;
        for (std::size_t k = 0; k < count_; ++k)
            palette.insert(palette.end(), {uint8_t(qRed(colors_[k])), uint8_t(qGreen(colors_[k])),
                                           uint8_t(qBlue(colors_[k]))});
        return palette;
    }

    // Every colour is stored opaque, so 0 marks an empty slot.
    static constexpr uint32_t Opaque = 0xff000000u;

private:
    static constexpr std::size_t MaxColors = 256;
    static constexpr int SlotBits = 10;
    static constexpr std::size_t Slots = std::size_t(1) << SlotBits;
    struct Slot {
        uint32_t Color = 0;
        uint8_t Index = 0;
    };
    std::array<Slot, Slots> slots_{};
    std::array<uint32_t, MaxColors> colors_{};
    std::size_t count_ = 0;
    uint32_t last_ = 0;
    uint8_t lastIndex_ = 0;
};

// The rows as indices into the picture's palette, which is put in palette: a third of the bytes
// of rawRows to compress. Size 0 when the picture has more than 256 colours.
RowBytes indexedRows(const QImage& image, std::vector<uint8_t>& palette) {
    const size_t width = size_t(image.width());
    const size_t rowSize = 1 + width;
    RowBytes raw = rowBytes(rowSize * size_t(image.height()));
    if (raw.size == 0)
        return raw;
    PaletteIndex colors;
    for (int y = 0; y < image.height(); ++y) {
        const auto* pixel = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uint8_t* out = raw.data.get() + rowSize * size_t(y);
        *out++ = FilterNone;
        // A row like the one above, as most rows of a background are, has its indices: a
        // comparison of whole rows costs a fraction of looking up each pixel.
        if (y > 0 && std::memcmp(pixel, image.constScanLine(y - 1), width * sizeof(QRgb)) == 0) {
            std::memcpy(out, out - rowSize, width);
            continue;
        }
        // Pixels come in runs of one colour: a colour is looked up where its run begins, and
        // the rest of the run only compared with it.
        for (size_t x = 0; x < width;) {
            const std::optional<uint8_t> index = colors.IndexOf(pixel[x]);
            if (!index)
                return {};
            const uint32_t color = pixel[x] | PaletteIndex::Opaque;
            do
                out[x++] = *index;
            while (x < width && (pixel[x] | PaletteIndex::Opaque) == color);
        }
    }
    palette = colors.Palette();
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
    std::vector<uint8_t> palette;
    RowBytes rows = indexedRows(rgb, palette);
    if (rows.size == 0)
        rows = rawRows(rgb);
    const Bytes pixels = compressed(rows);
    if (pixels.size == 0)
        return {};
    // libdeflate's CRC works through a large picture's rows far faster than a byte at a time.
    const auto width = uint32_t(rgb.width());
    const auto height = uint32_t(rgb.height());
    if (palette.empty())
        return framePng(width, height, pixels.data.get(), pixels.size, libdeflate_crc32);
    return framePalettePng(width, height, palette.data(), palette.size(), pixels.data.get(),
                           pixels.size, libdeflate_crc32);
}
