#include "platform/HugePages.h"

#include <cstdlib>
#include <sys/mman.h>

namespace {

constexpr std::size_t HugePage = std::size_t(2) << 20;

void freeImagePixels(void* data) {
    std::free(data);
}

} // namespace

void FreeHugePages::operator()(uint8_t* data) const {
    std::free(data);
}

HugePageBytes allocateHugePages(std::size_t size) {
    if (size == 0 || size > SIZE_MAX - HugePage)
        return nullptr;
    const std::size_t whole = (size + HugePage - 1) / HugePage * HugePage;
    void* data = std::aligned_alloc(HugePage, whole);
    if (data == nullptr)
        return nullptr;
#ifdef MADV_HUGEPAGE
    // Advice only: a refusal leaves the buffer on small pages.
    (void)madvise(data, whole, MADV_HUGEPAGE);
#endif
    return HugePageBytes(static_cast<uint8_t*>(data));
}

QImage hugePageImage(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0)
        return QImage();
    const std::size_t rowBytes = std::size_t(width) * 4;
    HugePageBytes pixels = allocateHugePages(rowBytes * std::size_t(height));
    if (!pixels)
        return QImage(width, height, QImage::Format_RGB32);
    uint8_t* data = pixels.get();
    QImage image(data, width, height, qsizetype(rowBytes), QImage::Format_RGB32, freeImagePixels,
                 data);
    if (image.isNull())
        return QImage(width, height, QImage::Format_RGB32);
    pixels.release();
    return image;
}
