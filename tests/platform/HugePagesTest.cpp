#include "platform/HugePages.h"

#include <QImage>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

constexpr std::uintptr_t HugePage = std::uintptr_t(2) << 20;

bool onHugePageStart(const void* p) {
    return std::uintptr_t(p) % HugePage == 0;
}

// The point of these buffers is where they start: a huge page can only back an aligned block.
TEST(HugePages, BuffersStartOnAHugePage) {
    const HugePageBytes bytes = allocateHugePages(3 << 20);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(onHugePageStart(bytes.get()));
    // Every byte asked for is there to be written.
    bytes[(3 << 20) - 1] = 7;
    EXPECT_EQ(bytes[(3 << 20) - 1], 7);
    EXPECT_FALSE(allocateHugePages(0));
    EXPECT_FALSE(allocateHugePages(SIZE_MAX));
}

// The image behaves as QImage's own: its size, format and rows, a copy that detaches on write,
// and a null image for a side of 0.
TEST(HugePages, ImageIsAnOrdinaryRgb32Image) {
    QImage image = hugePageImage(1200, 800);
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(onHugePageStart(image.constBits()));
    EXPECT_EQ(image.size(), QSize(1200, 800));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(image.bytesPerLine(), 1200 * 4);
    image.fill(Qt::white);
    QImage copy = image;
    copy.setPixel(3, 4, qRgb(1, 2, 3));
    EXPECT_EQ(image.pixel(3, 4), qRgb(255, 255, 255));
    EXPECT_EQ(copy.pixel(3, 4), qRgb(1, 2, 3));
    EXPECT_TRUE(hugePageImage(0, 800).isNull());
    EXPECT_TRUE(hugePageImage(1200, -1).isNull());
}

} // namespace
