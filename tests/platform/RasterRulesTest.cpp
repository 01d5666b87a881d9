/*
 * Compares the polygons, lines and bands drawn by RasterRules with QPainter's output over many
 * thousands of mostly random shapes. The fixture owns both images and the random generator. Each
 * drawing round builds a shape, asks the matching DrawnExactly function whether RasterRules covers
 * it, wipes both images, draws the shape into each and compares them. Asking first matters because
 * equality is only expected of accepted shapes, and the generators keep their shapes within those
 * limits. The last test draws nothing and pins down which shapes are accepted and which are
 * refused.
 */
#include "platform/RasterRules.h"

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPolygon>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// Each shape is drawn twice on a white image, once by QPainter as the canvas draws it and once
// by RasterRules, and the two images must be equal pixel for pixel.

namespace {

// RasterRules gets these words as they are, while QPainter gets them through QColor, which makes
// the colour opaque, so the alpha byte has to be ff for both sides to mean the same colour. Pen,
// Brush and the white ground all differ, so an outline pixel mistaken for a fill pixel shows up.
constexpr QRgb Pen = 0xff102030u;
constexpr QRgb Brush = 0xffc0d0e0u;

class RasterRulesTest : public ::testing::Test {
protected:
    // Width and height differ so that a mix-up of the two limits can show.
    static constexpr int W = 48;
    static constexpr int H = 40;
    QImage library{W, H, QImage::Format_RGB32};
    QImage ours{W, H, QImage::Format_RGB32};
    // The seed is fixed and googletest builds a new fixture for each test, so a failing round
    // number k comes back with the same shape on the next run.
    std::mt19937 random{12345};

    // Describes the pixels of ours without copying them, so the result may only be used while that
    // image lives.
    RasterTarget target() {
        RasterTarget t;
        t.Bits = reinterpret_cast<uint32_t*>(ours.bits());
        // The stride counts pixels, not bytes: a row of 48 four-byte pixels is 192 bytes, which
        // gives 48.
        t.Stride = ours.bytesPerLine() / 4;
        t.Width = W;
        t.Height = H;
        return t;
    }
    // Has to run before each shape, because pixels left from the round before could hide one that
    // is missing now.
    void clear() {
        library.fill(Qt::white);
        ours.fill(Qt::white);
    }
    void libraryPolygon(const std::vector<CanvasPoint>& points) {
        QPainter p(&library);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(QColor(Pen), 1));
        p.setBrush(QColor(Brush));
        QPolygon polygon;
        for (CanvasPoint c : points)
            polygon << QPoint(c.X, c.Y);
        // Joins the last point to the first by itself, so the corners are passed without repeating
        // the first. The painter ends when it goes out of scope, before the images are compared.
        p.drawPolygon(polygon);
    }
    void libraryLine(CanvasPoint a, CanvasPoint b) {
        QPainter p(&library);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(QColor(Pen), 1));
        p.drawLine(QLineF(a.X, a.Y, b.X, b.Y));
    }
    // Moves each coordinate by up to spread either way, then clamps it onto the image. Points near
    // a side can therefore pile up on the border, which also yields repeated corners.
    CanvasPoint near(CanvasPoint centre, int spread) {
        std::uniform_int_distribution<int> d(-spread, spread);
        return {std::clamp(centre.X + d(random), 0, W - 1),
                std::clamp(centre.Y + d(random), 0, H - 1)};
    }
    // Small cells like those of a dense grid, and now and then a large, often twisted, one.
    std::vector<CanvasPoint> randomQuad(int k) {
        std::uniform_int_distribution<int> x(0, W - 1);
        std::uniform_int_distribution<int> y(0, H - 1);
        // The round number picks only the size, and multiples of 10 win over multiples of 3: k =
        // 30 spreads by 48, k = 3 by 3 and k = 4 by 8.
        const int spread = k % 10 == 0 ? W : (k % 3 == 0 ? 3 : 8);
        const CanvasPoint centre{x(random), y(random)};
        std::vector<CanvasPoint> quad;
        // The corners are drawn independently and not sorted around the centre, which is why sides
        // may cross.
        for (int c = 0; c < 4; ++c)
            quad.push_back(near(centre, spread));
        return quad;
    }
    static std::string text(const std::vector<CanvasPoint>& points) {
        std::ostringstream out;
        for (CanvasPoint p : points)
            out << "(" << p.X << "," << p.Y << ") ";
        return out.str();
    }
    // Scans row by row and returns an empty string for equal images. As part of an assertion's
    // message it runs only on failure, so the slow pixel calls cost passing rounds nothing.
    static std::string firstDifference(const QImage& a, const QImage& b) {
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    std::ostringstream out;
                    out << "at (" << x << "," << y << ") library " << std::hex << a.pixel(x, y)
                        << " ours " << b.pixel(x, y);
                    return out.str();
                }
        return {};
    }
};

TEST_F(RasterRulesTest, HundredThousandRandomQuadrilateralsGiveTheLibrarysPixels) {
    for (int k = 0; k < 100000; ++k) {
        const std::vector<CanvasPoint> quad = randomQuad(k);
        ASSERT_TRUE(polygonDrawnExactly(quad.data(), quad.size(), W, H)) << text(quad);
        clear();
        libraryPolygon(quad);
        polygonPixels(target(), quad.data(), quad.size(), Pen, Brush);
        ASSERT_TRUE(library == ours) << k << ": " << text(quad) << firstDifference(library, ours);
    }
}

// Cells of a grid seen straight from above are rectangles, cells squeezed to a few pixels repeat
// a corner, and cells seen edge-on fold into a line there and back, or into one point: tens of
// thousands of each, rectangles given from every corner and in both turns.
TEST_F(RasterRulesTest, RectanglesAndRepeatedCornersGiveTheLibrarysPixels) {
    std::uniform_int_distribution<int> corner(0, 3);
    for (int k = 0; k < 60000; ++k) {
        std::vector<CanvasPoint> quad = randomQuad(k);
        const CanvasPoint a = quad[0];
        const CanvasPoint b = quad[2];
        // Even rounds make rectangles, unless a and b share a row or column; those fall through to
        // the folded case, as does k % 4 == 3.
        if (k % 2 == 0 && a.X != b.X && a.Y != b.Y) {
            const CanvasPoint box[4] = {a, {b.X, a.Y}, b, {a.X, b.Y}};
            const int first = corner(random);
            // A step of 3 is a step of -1 modulo 4: from first = 1 it visits corners 1, 0, 3, 2,
            // the opposite turn to a step of 1.
            const int turn = k % 4 == 0 ? 1 : 3;
            for (int c = 0; c < 4; ++c)
                quad[size_t(c)] = box[(first + turn * c) % 4];
        } else if (k % 4 == 1) {
            const int repeated = corner(random);
            // The index wraps, so repeated = 3 copies the last corner over the first.
            quad[size_t(repeated + 1) % 4] = quad[size_t(repeated)];
        } else {
            // Folded: a, b, a, a; a, a, b, a; or a, a, a, a.
            quad[2] = quad[3] = a;
            // The other point of the fold is quad[1], not the constant b. For example, k = 3 gives
            // a, a, quad[1], a; k = 7 gives four times a; k = 11 keeps a, quad[1], a, a.
            if (k % 3 == 0)
                std::swap(quad[1], quad[2]);
            else if (k % 3 == 1)
                quad[1] = a;
        }
        ASSERT_TRUE(polygonDrawnExactly(quad.data(), quad.size(), W, H)) << text(quad);
        clear();
        libraryPolygon(quad);
        polygonPixels(target(), quad.data(), quad.size(), Pen, Brush);
        ASSERT_TRUE(library == ours) << k << ": " << text(quad) << firstDifference(library, ours);
    }
}

TEST_F(RasterRulesTest, HundredThousandRandomLinesGiveTheLibrarysPixels) {
    for (int k = 0; k < 100000; ++k) {
        const CanvasPoint a = randomQuad(k)[0];
        // The second end lies at most 9 pixels away on each axis, or anywhere on the image in
        // every tenth round, and may coincide with the first.
        const CanvasPoint b = near(a, k % 10 == 0 ? W : 9);
        ASSERT_TRUE(lineDrawnExactly(a, b, W, H));
        clear();
        libraryLine(a, b);
        linePixels(target(), a, b, Pen);
        ASSERT_TRUE(library == ours) << k << ": " << text({a, b}) << firstDifference(library, ours);
    }
}

// Every band along a row or a column up to the image's width, in both directions, at every
// place where all it sets is on the image, and the band of no length.
TEST_F(RasterRulesTest, BandsAlongRowsAndColumnsGiveTheLibrarysPixels) {
    constexpr int32_t BandPen = 3;
    const auto libraryBand = [&](CanvasPoint a, CanvasPoint b) {
        QPainter p(&library);
        p.setRenderHint(QPainter::Antialiasing, false);
        QPen pen(QColor(Pen), BandPen);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        p.drawLine(QLineF(a.X, a.Y, b.X, b.Y));
    };
    for (const bool alongX : {true, false}) {
        // A band reaches a pixel beyond each end and each side.
        const int alongRoom = (alongX ? W : H) - 2;
        const int acrossRoom = (alongX ? H : W) - 2;
        for (int length = 0; length < alongRoom; ++length) {
            // With 46 pixels of room along x, length 45 leaves only start 1 and ends at 46, the
            // last column but one. Since length stays below alongRoom, the range is not empty.
            std::uniform_int_distribution<int> along(1, alongRoom - length);
            std::uniform_int_distribution<int> across(1, acrossRoom);
            for (int k = 0; k < 20; ++k) {
                const int a = along(random);
                const int c = across(random);
                CanvasPoint from = alongX ? CanvasPoint{a, c} : CanvasPoint{c, a};
                CanvasPoint to = alongX ? CanvasPoint{a + length, c} : CanvasPoint{c, a + length};
                if (k % 2 == 1)
                    std::swap(from, to);
                ASSERT_TRUE(bandDrawnExactly(from, to, BandPen, W, H)) << text({from, to});
                clear();
                libraryBand(from, to);
                // No width is passed here; the width of 3 is known only to the check above and to
                // the QPainter side.
                bandPixels(target(), from, to, Pen);
                ASSERT_TRUE(library == ours)
                    << length << ": " << text({from, to}) << firstDifference(library, ours);
            }
        }
    }
}

TEST_F(RasterRulesTest, OnlyFourCornersOnTheImageAreDrawnHere) {
    const struct {
        const char* name;
        std::vector<CanvasPoint> points;
        bool exact;
    } cases[] = {
        {"off the image", {{-1, 2}, {5, 2}, {5, 9}, {0, 8}}, false},
        {"a triangle given as three", {{2, 2}, {9, 2}, {9, 7}}, false},
        {"one corner off the far side", {{2, 2}, {W, 2}, {9, 7}, {2, 7}}, false},
        {"there and back", {{2, 2}, {9, 7}, {2, 2}, {2, 2}}, true},
        {"one point", {{4, 4}, {4, 4}, {4, 4}, {4, 4}}, true},
        {"a rectangle", {{2, 2}, {9, 2}, {9, 7}, {2, 7}}, true},
        {"last repeats first", {{2, 2}, {9, 2}, {9, 7}, {2, 2}}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(polygonDrawnExactly(c.points.data(), c.points.size(), W, H), c.exact) << c.name;
    // Coordinates stop at W - 1, so an end at X = 48 is already one column off the image.
    EXPECT_FALSE(lineDrawnExactly({0, 0}, {W, 3}, W, H));
    EXPECT_TRUE(lineDrawnExactly({0, 0}, {W - 1, H - 1}, W, H));

    // Bands need a free pixel all round: X may run from 1 to W - 2 = 46. An end at W - 1 is itself
    // on the image, but its round cap would need column 48.
    const struct {
        const char* name;
        CanvasPoint from, to;
        int32_t pen;
        bool exact;
    } bands[] = {
        {"along a row", {1, 5}, {W - 2, 5}, 3, true},
        {"along a column", {7, H - 2}, {7, 1}, 3, true},
        {"no length", {7, 7}, {7, 7}, 3, true},
        {"slanted", {2, 2}, {9, 3}, 3, false},
        {"another width", {2, 5}, {9, 5}, 5, false},
        {"touching the left side", {0, 5}, {9, 5}, 3, false},
        {"touching the bottom", {2, H - 1}, {9, H - 1}, 3, false},
        {"reaching the right side", {2, 5}, {W - 1, 5}, 3, false},
    };
    for (const auto& b : bands)
        EXPECT_EQ(bandDrawnExactly(b.from, b.to, b.pen, W, H), b.exact) << b.name;
}

} // namespace
