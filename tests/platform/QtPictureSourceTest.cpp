#include "platform/QtPictureSource.h"

#include <QImage>
#include <gtest/gtest.h>
#include <set>

namespace {

struct IconRow {
    const char* Normal;
    const char* Selected;
    int32_t Width;
    int32_t Height;
};

const IconRow Icons[] = {
    {"REN", "RENS", 24, 24}, {"SCA", "SCAS", 24, 24}, {"CEN", "CENS", 24, 24},
    {"INF", "INFS", 24, 24}, {"GRI", "GRIS", 24, 24}, {"XY", "XYS", 16, 9},
    {"YZ", "YZS", 16, 9},    {"XZ", "XZS", 16, 9},
};

int differingPixels(const Picture& a, const Picture& b) {
    int n = 0;
    for (int32_t y = 0; y < a.Height; ++y)
        for (int32_t x = 0; x < a.Width; ++x)
            n += a.At(x, y) != b.At(x, y);
    return n;
}

TEST(QtPictureSource, LoadsEveryIconAtItsSizeWithIndexedPixels) {
    const QtPictureSource source;
    for (const IconRow& row : Icons) {
        for (const char* name : {row.Normal, row.Selected}) {
            const Picture p = source.Load(name);
            EXPECT_EQ(p.Width, row.Width) << name;
            EXPECT_EQ(p.Height, row.Height) << name;
            EXPECT_EQ(p.Indices.size(), size_t(row.Width) * size_t(row.Height)) << name;
            // More than one colour: a real picture, not a blank tile.
            std::set<uint8_t> used(p.Indices.begin(), p.Indices.end());
            EXPECT_GE(used.size(), 3u) << name;
        }
    }
}

TEST(QtPictureSource, SelectedPictureDiffersPlainlyFromTheNormalOne) {
    const QtPictureSource source;
    for (const IconRow& row : Icons) {
        const Picture normal = source.Load(row.Normal);
        const Picture selected = source.Load(row.Selected);
        ASSERT_EQ(normal.Width, selected.Width) << row.Normal;
        // Most of the tile changes, not a pixel or two.
        EXPECT_GT(differingPixels(normal, selected), normal.Width * normal.Height / 2)
            << row.Normal;
    }
}

TEST(QtPictureSource, PaletteColoursAreThoseOfTheResource) {
    const QtPictureSource source;
    const Picture p = source.Load("CEN");
    const QImage image(":/orvex/icons/CEN.xpm");
    ASSERT_FALSE(image.isNull());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb q = image.pixel(x, y);
            const Rgb c = p.At(x, y);
            ASSERT_EQ(qRgb(c.R, c.G, c.B), q | 0xFF000000u) << x << "," << y;
        }
    }
}

// A picture whose every 2 x 2 block is one colour is the small one enlarged, with its steps.
int blocksOfMoreThanOneColour(const Picture& p) {
    int n = 0;
    for (int32_t y = 0; y + 1 < p.Height; y += 2)
        for (int32_t x = 0; x + 1 < p.Width; x += 2)
            n += p.At(x, y) != p.At(x + 1, y) || p.At(x, y) != p.At(x, y + 1) ||
                 p.At(x, y) != p.At(x + 1, y + 1);
    return n;
}

// At a pixel ratio each picture is ratio times its size; at 2 it is drawn at that size, so the
// edges of the side icons' shapes fall between the pixels of the small one. (The letters of the
// view icons are pixel letters, which double exactly.)
TEST(QtPictureSource, LoadsPicturesForTheScreensPixelRatio) {
    const struct {
        double ratio;
        int32_t scale100; // picture size in hundredths of the normal one
    } ratios[] = {{2, 200}, {1.5, 150}, {3, 300}};
    const QtPictureSource normalSource;
    for (const auto& r : ratios) {
        const QtPictureSource source(r.ratio);
        for (const IconRow& row : Icons) {
            for (const char* name : {row.Normal, row.Selected}) {
                const Picture p = source.Load(name);
                EXPECT_EQ(p.Width, row.Width * r.scale100 / 100) << name << " at " << r.ratio;
                EXPECT_EQ(p.Height, (row.Height * r.scale100 + 50) / 100)
                    << name << " at " << r.ratio;
                if (r.ratio == 2 && row.Width == 24) {
                    EXPECT_GT(blocksOfMoreThanOneColour(p), row.Width * row.Height / 8) << name;
                }
            }
        }
    }
    EXPECT_TRUE(QtPictureSource(2).Load("NOPE").Indices.empty());
}

TEST(QtPictureSource, UnknownNameGivesAnEmptyPicture) {
    const Picture p = QtPictureSource().Load("NOPE");
    EXPECT_EQ(p.Width, 0);
    EXPECT_EQ(p.Height, 0);
    EXPECT_TRUE(p.Indices.empty());
}

TEST(QtPictureSource, ApplicationIconIsInTheResources) {
    const QtPictureSource source; // registers the resources
    const QImage icon(":/orvex/orvex.xpm");
    EXPECT_EQ(icon.width(), 64);
    EXPECT_EQ(icon.height(), 64);
}

TEST(ToPicture, ManyColoursAreReducedToAPalette) {
    QImage image(32, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            image.setPixel(x, y, qRgb(x * 8, y * 16, 77)); // 512 colours
    const Picture p = toPicture(image);
    EXPECT_EQ(p.Width, 32);
    ASSERT_EQ(p.Indices.size(), 32u * 16u);
    // Reduced, yet still a ramp from dark to bright.
    EXPECT_LT(p.At(0, 0).R + p.At(0, 0).G, p.At(31, 15).R + p.At(31, 15).G);
}

} // namespace
