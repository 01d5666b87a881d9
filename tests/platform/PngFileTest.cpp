#include "platform/PngFile.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(PngFile, WrittenImageReadsBackPixelForPixel) {
    QImage image(5, 4, QImage::Format_RGB32);
    image.fill(qRgb(255, 255, 255));
    image.setPixel(1, 2, qRgb(175, 63, 63));
    image.setPixel(4, 3, qRgb(0, 0, 255));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("a.png");
    ASSERT_TRUE(writePng(image, path));
    const QImage back(path, "PNG");
    ASSERT_EQ(back.size(), image.size());
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), image);
}

TEST(PngFile, UnwritablePathIsReported) {
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    EXPECT_FALSE(writePng(image, "/nonexistent-folder/x/a.png"));
}

} // namespace
