#include "platform/PngFile.h"

#include <QByteArray>
#include <QImage>
#include <gtest/gtest.h>

namespace {

TEST(PngFile, EncodedImageReadsBackPixelForPixel) {
    QImage image(5, 4, QImage::Format_RGB32);
    image.fill(qRgb(255, 255, 255));
    image.setPixel(1, 2, qRgb(175, 63, 63));
    image.setPixel(4, 3, qRgb(0, 0, 255));
    const std::string bytes = encodePngFile(image);
    ASSERT_EQ(bytes.rfind("\x89PNG\r\n\x1a\n", 0), 0u);
    const QImage back =
        QImage::fromData(QByteArray::fromStdString(bytes), "PNG").convertToFormat(image.format());
    EXPECT_EQ(back, image);
}

TEST(PngFile, ImageWithoutPixelsEncodesToNothing) {
    EXPECT_EQ(encodePngFile(QImage()), "");
}

} // namespace
