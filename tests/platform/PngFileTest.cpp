#include "platform/PngFile.h"

#include "iMenus/MenuItems.h"
#include "model/EquationEntry.h"
#include "model/MenuCommands.h"
#include "model/Startup.h"
#include "platform/QtCanvas.h"
#include "render/RefreshTick.h"

#include <QByteArray>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The file read back by Qt's own PNG reader, as opaque pixels.
QImage decoded(const std::string& bytes) {
    return QImage::fromData(QByteArray::fromStdString(bytes), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

QImage channelRamps(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, (7 * x + 3 * y) % 256, 255 - (x + y) % 256));
    return image;
}

QImage paintedScene(const std::vector<std::string>& equationAndMode) {
    auto s = std::make_unique<SceneState>();
    startUp(*s, 1200, 800);
    if (equationAndMode.size() > 1)
        chooseSideItem(*s, std::stoi(equationAndMode[1]));
    EXPECT_TRUE(drawEquation(*s, equationAndMode[0]));
    QtCanvas canvas(s->GraphWidth, s->GraphHeight);
    refreshTick(*s, canvas);
    return canvas.Image();
}

struct PngCase {
    const char* name;
    std::function<QImage()> image;
};

void PrintTo(const PngCase& c, std::ostream* out) {
    *out << c.name;
}

class PngFileReadsBack : public testing::TestWithParam<PngCase> {};

TEST_P(PngFileReadsBack, PixelForPixel) {
    const QImage image = GetParam().image();
    const std::string bytes = encodePngFile(image);
    ASSERT_EQ(bytes.rfind("\x89PNG\r\n\x1a\n", 0), 0u);
    const QImage back = decoded(bytes);
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back, image.convertToFormat(QImage::Format_RGB32));
}

INSTANTIATE_TEST_SUITE_P(
    PngFile, PngFileReadsBack,
    testing::Values(
        // Every value in every channel, so a swapped or shifted channel shows.
        PngCase{"ChannelRamps", [] { return channelRamps(300, 40); }},
        PngCase{"OnePixelWide", [] { return channelRamps(1, 9); }},
        PngCase{"OddSizes", [] { return channelRamps(13, 7); }},
        // The pictures orvex-cli writes: a filled surface, and a wireframe with labels.
        PngCase{"RenderedSurface", [] { return paintedScene({"sin(3*x)*cos(3*y)/2"}); }},
        PngCase{"WireframeWithLabels",
                [] {
                    return paintedScene({"x*y", std::to_string(itemIndex(SideItem::Scale))});
                }},
        PngCase{"ImageOfAnotherFormat",
                [] { return channelRamps(20, 6).convertToFormat(QImage::Format_RGB888); }}),
    [](const testing::TestParamInfo<PngCase>& info) { return std::string(info.param.name); });

// The header's colour type (the 26th byte of the file): a palette for a picture of at most 256
// colours, RGB beyond, however few pixels have the 257th.
TEST(PngFile, PaletteForAtMost256Colours) {
    const auto colours = [](int count) {
        QImage image(40, 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int k = 0; k + 1 < count; ++k)
            image.setPixel(k % 40, k / 40, qRgb(k % 256, k / 256, 7));
        return image;
    };
    const struct {
        const char* name;
        QImage image;
        char colourType;
    } cases[] = {
        {"one colour", colours(1), 3},
        {"256 colours", colours(256), 3},
        {"257 colours", colours(257), 2},
        {"the surface", paintedScene({"sin(3*x)*cos(3*y)/2"}), 3},
        {"ramps", channelRamps(300, 40), 2},
    };
    for (const auto& c : cases) {
        const std::string bytes = encodePngFile(c.image);
        ASSERT_GT(bytes.size(), 25u) << c.name;
        EXPECT_EQ(bytes[25], c.colourType) << c.name;
        EXPECT_EQ(decoded(bytes), c.image) << c.name;
    }
}

TEST(PngFile, ImageWithoutPixelsEncodesToNothing) {
    EXPECT_EQ(encodePngFile(QImage()), "");
    EXPECT_EQ(encodePngFile(QImage(0, 5, QImage::Format_RGB32)), "");
}

} // namespace
