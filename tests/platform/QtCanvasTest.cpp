#include "platform/QtCanvas.h"

#include "platform/CanvasFont.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr Rgb Green{0, 175, 0};

Picture makeDot() {
    Picture dot;
    dot.Width = 1;
    dot.Height = 1;
    dot.Palette[1] = colors::Red;
    dot.Indices = {1};
    return dot;
}

class QtCanvasTest : public ::testing::Test {
protected:
    QtCanvas canvas{40, 30};

    Rgb pixel(int x, int y) const {
        const QRgb p = canvas.Image().pixel(x, y);
        return {uint8_t(qRed(p)), uint8_t(qGreen(p)), uint8_t(qBlue(p))};
    }
    int countOf(Rgb colour) const {
        int n = 0;
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
                n += pixel(x, y) == colour;
        return n;
    }
    void line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        canvas.MoveTo(x1, y1);
        canvas.LineTo(x2, y2);
    }
};

TEST_F(QtCanvasTest, StartsWhite) {
    EXPECT_EQ(canvas.Image().format(), QImage::Format_RGB32);
    EXPECT_EQ(countOf(colors::White), 40 * 30);
}

// A new canvas is already white, so painting it white whole is left out; after any drawing, by
// whichever path reaches the pixels, it must be painted again.
TEST(QtCanvasClear, WhiteOverEverythingDrawnClearsIt) {
    const struct {
        const char* name;
        void (*draw)(QtCanvas&);
    } drawings[] = {
        {"polygon on the image",
         [](QtCanvas& c) {
             c.Polygon({{2, 2}, {9, 3}, {8, 9}, {3, 8}});
         }},
        {"polygon off the image",
         [](QtCanvas& c) {
             c.Polygon({{-5, 2}, {9, 3}, {8, 9}});
         }},
        {"thin line", [](QtCanvas& c) { c.MoveTo(1, 1), c.LineTo(20, 9); }},
        {"wide line",
         [](QtCanvas& c) {
             c.SetPenWidth(3);
             c.MoveTo(1, 1), c.LineTo(20, 9);
         }},
        {"ellipse", [](QtCanvas& c) { c.Ellipse(4, 4, 12, 10); }},
        {"far-off ellipse", [](QtCanvas& c) { c.Ellipse(-3000, 2, 20, 8); }},
        {"box", [](QtCanvas& c) { c.FillRect(3, 3, 9, 9); }},
        {"bitmap", [](QtCanvas& c) { c.DrawBitmap(5, 5, makeDot()); }},
    };
    for (const auto& d : drawings) {
        QtCanvas canvas(40, 30);
        canvas.SetPenColor(colors::Red);
        canvas.SetBrushColor(colors::Blue);
        d.draw(canvas);
        canvas.SetBrushColor(colors::White);
        canvas.FillRect(0, 0, 40, 30);
        int white = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                white += canvas.Image().pixel(x, y) == 0xffffffffu;
        EXPECT_EQ(white, 40 * 30) << d.name;
    }
}

TEST_F(QtCanvasTest, ThinLineSetsExactlyItsPixelsEndsIncluded) {
    canvas.SetPenColor(colors::Red);
    line(3, 5, 12, 5);
    EXPECT_EQ(countOf(colors::Red), 10);
    EXPECT_EQ(pixel(3, 5), colors::Red);
    EXPECT_EQ(pixel(12, 5), colors::Red);
    EXPECT_EQ(pixel(7, 4), colors::White);
    EXPECT_EQ(pixel(7, 6), colors::White);
}

TEST_F(QtCanvasTest, DiagonalLineIsAliased) {
    canvas.SetPenColor(colors::Blue);
    line(0, 0, 9, 9);
    for (int k = 0; k <= 9; ++k)
        EXPECT_EQ(pixel(k, k), colors::Blue) << k;
    // Only the two colours: no blended edge pixels.
    EXPECT_EQ(countOf(colors::Blue) + countOf(colors::White), 40 * 30);
}

TEST_F(QtCanvasTest, WidenedPenDrawsABand) {
    canvas.SetPenColor(colors::Grey);
    canvas.SetPenWidth(3);
    line(5, 10, 30, 10);
    for (int y : {9, 10, 11})
        EXPECT_EQ(pixel(15, y), colors::Grey) << y;
    EXPECT_EQ(pixel(15, 8), colors::White);
    EXPECT_EQ(pixel(15, 12), colors::White);
}

TEST_F(QtCanvasTest, PolygonIsFilledWithTheBrushAndOutlinedWithThePen) {
    canvas.SetPenColor(colors::Black);
    canvas.SetBrushColor(Green);
    canvas.Polygon({{2, 2}, {20, 2}, {20, 14}, {2, 14}});
    EXPECT_EQ(pixel(2, 2), colors::Black);
    EXPECT_EQ(pixel(20, 14), colors::Black);
    EXPECT_EQ(pixel(11, 2), colors::Black);
    EXPECT_EQ(pixel(11, 8), Green);
    EXPECT_EQ(pixel(21, 8), colors::White);
    EXPECT_EQ(countOf(Green), 17 * 11);
}

TEST_F(QtCanvasTest, FillRectCoversTheHalfOpenBoxWithoutOutline) {
    canvas.SetPenColor(colors::Black);
    canvas.SetBrushColor(colors::Silver);
    canvas.FillRect(4, 6, 10, 9);
    EXPECT_EQ(countOf(colors::Silver), 6 * 3);
    EXPECT_EQ(pixel(4, 6), colors::Silver);
    EXPECT_EQ(pixel(9, 8), colors::Silver);
    EXPECT_EQ(pixel(10, 8), colors::White);
    EXPECT_EQ(pixel(9, 9), colors::White);
    EXPECT_EQ(countOf(colors::Black), 0);
}

TEST_F(QtCanvasTest, EllipseOfTheBaseDotMarksItsCentre) {
    canvas.SetPenColor(colors::Grey);
    canvas.SetBrushColor(colors::Red);
    canvas.Ellipse(9, 9, 11, 11);
    EXPECT_NE(pixel(10, 10), colors::White);
    EXPECT_EQ(pixel(13, 10), colors::White);
    EXPECT_EQ(pixel(7, 10), colors::White);
}

TEST_F(QtCanvasTest, TextSitsOnAnOpaqueBoxOfTheBrushColour) {
    QtCanvas wide(120, 30);
    wide.SetBrushColor(colors::Silver);
    wide.SetFontColor(colors::Blue);
    const std::string text = "Scale mode";
    const int w = wide.TextWidth(text);
    const int h = wide.TextHeight(text);
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    wide.TextOut(5, 3, text);

    const QImage& image = wide.Image();
    int blue = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y) & 0xFFFFFF;
            const bool inBox = x >= 5 && x < 5 + w && y >= 3 && y < 3 + h;
            if (!inBox)
                ASSERT_EQ(p, 0xFFFFFFu) << x << "," << y;
            else
                ASSERT_TRUE(p == 0xC0C0C0u || p == 0x0000FFu) << x << "," << y;
            blue += p == 0x0000FFu;
        }
    }
    EXPECT_GT(blue, 20);
}

// A picture without text is painted without a font, so a program can leave making the
// QGuiApplication that fonts need to the font source; text gets the font made once.
TEST(QtCanvasFont, IsMadeOnlyWhenTextIsFirstWrittenOrMeasured) {
    int made = 0;
    QtCanvas canvas(60, 30, [&made] {
        ++made;
        return canvasFont();
    });
    canvas.SetBrushColor(Green);
    canvas.Polygon({{2, 2}, {20, 2}, {10, 20}});
    canvas.MoveTo(0, 0);
    canvas.LineTo(59, 29);
    canvas.Ellipse(30, 5, 40, 15);
    canvas.FillRect(0, 25, 10, 30);
    EXPECT_EQ(made, 0);

    const int32_t height = canvas.TextHeight("1.5");
    canvas.TextOut(5, 5, "1.5");
    EXPECT_EQ(canvas.TextWidth("1.5"), QtTextMetrics(canvasFont()).TextWidth("1.5"));
    EXPECT_EQ(height, QtTextMetrics(canvasFont()).TextHeight("1.5"));
    EXPECT_EQ(made, 1);
}

// Each glyph starts a whole number of pixels after the one before it, at the sum of the widths
// of the characters before it: a caption written at once looks the same as one written a
// character at a time. Fractional advances rounded glyph by glyph spaced letters unevenly
// ("Sc ale mode"). Both faces: the graph's and the left strip's.
TEST(QtCanvasText, GlyphsStandOnWholePixelAdvances) {
    for (const QFont& font : {canvasFont(), captionFont()}) {
        for (const std::string text : {"Scale mode", "Render mode", "Center mode", "[-1;-1;-1]"}) {
            QtCanvas whole(120, 16, font);
            QtCanvas piecewise(120, 16, font);
            whole.TextOut(2, 1, text);
            int32_t x = 2;
            for (char c : text) {
                piecewise.TextOut(x, 1, std::string(1, c));
                x += piecewise.TextWidth(std::string(1, c));
            }
            const std::string what = font.family().toStdString() + ": " + text;
            EXPECT_EQ(whole.TextWidth(text), x - 2) << what;
            EXPECT_TRUE(whole.Image() == piecewise.Image()) << what;
        }
    }
}

TEST_F(QtCanvasTest, BitmapIsCopiedOpaqueAndCutAtTheEdges) {
    Picture picture;
    picture.Width = 3;
    picture.Height = 2;
    picture.Palette[1] = colors::Red;
    picture.Palette[2] = colors::White;
    picture.Indices = {1, 2, 1, 2, 1, 2};
    canvas.SetBrushColor(colors::Grey);
    canvas.FillRect(0, 0, 40, 30);
    canvas.DrawBitmap(38, 28, picture);
    EXPECT_EQ(pixel(38, 28), colors::Red);
    EXPECT_EQ(pixel(39, 28), colors::White);
    EXPECT_EQ(pixel(38, 29), colors::White);
    EXPECT_EQ(pixel(39, 29), colors::Red);
    EXPECT_EQ(pixel(37, 28), colors::Grey);
}

// Far-off coordinates: the visible part is drawn where it belongs, and the call returns.
TEST_F(QtCanvasTest, FarOffLinesDrawTheirVisiblePart) {
    canvas.SetPenColor(colors::Red);
    line(INT32_MIN, 7, INT32_MAX, 7);
    for (int x = 0; x < 40; ++x)
        ASSERT_EQ(pixel(x, 7), colors::Red) << x;

    canvas.SetPenColor(colors::Blue);
    line(25, INT32_MAX, 25, INT32_MIN);
    for (int y = 0; y < 30; ++y)
        ASSERT_EQ(pixel(25, y), colors::Blue) << y;

    canvas.SetPenColor(Green);
    line(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
    for (int k = 0; k < 30; ++k)
        ASSERT_EQ(pixel(k, k), Green) << k;
    EXPECT_EQ(pixel(29, 28), colors::White);
}

TEST_F(QtCanvasTest, FarOffLineThatMissesDrawsNothing) {
    canvas.SetPenColor(colors::Red);
    line(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MIN + 5);
    line(INT32_MAX, 0, INT32_MAX, 29);
    EXPECT_EQ(countOf(colors::Red), 0);
}

TEST_F(QtCanvasTest, FarOffPolygonFillsTheVisibleHalfPlane) {
    canvas.SetPenColor(colors::Black);
    canvas.SetBrushColor(Green);
    // Everything below the diagonal y = x.
    canvas.Polygon({{INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MAX}});
    EXPECT_EQ(pixel(2, 20), Green);
    EXPECT_EQ(pixel(0, 29), Green);
    EXPECT_EQ(pixel(20, 2), colors::White);
    EXPECT_EQ(pixel(39, 0), colors::White);
    for (int k = 0; k < 30; ++k)
        ASSERT_EQ(pixel(k, k), colors::Black) << k;
}

TEST_F(QtCanvasTest, FarOffPolygonAroundTheImageFillsItAll) {
    canvas.SetBrushColor(colors::Silver);
    canvas.Polygon({{-2000000000, -2000000000}, {2000000000, -5}, {0, 2000000000}});
    EXPECT_EQ(countOf(colors::Silver), 40 * 30);
}

TEST_F(QtCanvasTest, FarOffEllipseIsDrawnRowByRow) {
    canvas.SetPenColor(colors::Black);
    canvas.SetBrushColor(colors::Silver);
    // A huge circle whose left edge runs down column 20 of the image.
    canvas.Ellipse(20, -1000000000, 2000000000, 1000000000);
    EXPECT_EQ(pixel(19, 15), colors::White);
    EXPECT_EQ(pixel(20, 15), colors::Black);
    EXPECT_EQ(pixel(30, 15), colors::Silver);
}

TEST_F(QtCanvasTest, FarOffTextRectAndBitmapDrawNothing) {
    Picture picture;
    picture.Width = 2;
    picture.Height = 2;
    picture.Indices = {0, 0, 0, 0};
    canvas.SetBrushColor(colors::Black);
    canvas.TextOut(INT32_MAX - 2, 5, "far");
    canvas.TextOut(INT32_MIN, INT32_MIN, "far");
    canvas.FillRect(INT32_MAX - 1, 0, INT32_MAX, 30);
    canvas.DrawBitmap(INT32_MIN, INT32_MAX, picture);
    canvas.Ellipse(INT32_MAX - 2, 5, INT32_MAX, 7);
    EXPECT_EQ(countOf(colors::White), 40 * 30);
}

// The canvas keeps one painter open and re-sends the pen and brush only when they change; text
// paints with a pen of its own and reading the image closes the painter, so after either the next
// line must still come out in the canvas's pen, not in whatever the painter last held.
TEST_F(QtCanvasTest, PenSurvivesTextAndReadingTheImage) {
    canvas.SetPenColor(colors::Red);
    line(0, 2, 39, 2);
    canvas.SetFontColor(colors::Blue);
    canvas.TextOut(0, 10, "x");
    line(0, 4, 39, 4);
    EXPECT_EQ(pixel(20, 4), colors::Red) << "line after text";

    (void)canvas.Image();
    line(0, 6, 39, 6);
    EXPECT_EQ(pixel(20, 6), colors::Red) << "line after reading the image";

    canvas.SetBrushColor(Green);
    canvas.Polygon({{2, 20}, {8, 20}, {8, 26}, {2, 26}});
    (void)canvas.Image();
    canvas.Polygon({{20, 20}, {26, 20}, {26, 26}, {20, 26}});
    EXPECT_EQ(pixel(23, 23), Green) << "brush after reading the image";
    EXPECT_EQ(pixel(20, 23), colors::Red) << "outline after reading the image";
}

// Cells and thin lines that lie on the image are written straight into its pixels, between
// the library's own operations: they must land on the canvas's current image, in the order they
// were drawn, and never in a copy of the picture taken out earlier.
TEST_F(QtCanvasTest, PixelsWrittenDirectlyFollowTheImageAndTheOrder) {
    const std::vector<CanvasPoint> cell = {{2, 2}, {12, 3}, {11, 12}, {3, 11}};
    canvas.SetPenColor(colors::Black);
    canvas.SetBrushColor(Green);
    canvas.Polygon(cell);
    const QImage before = canvas.Image();

    // A box over the cell, then a line over the box: each paints over the one before.
    canvas.SetBrushColor(colors::Blue);
    canvas.FillRect(5, 5, 9, 9);
    canvas.SetPenColor(colors::Red);
    line(6, 7, 8, 7);
    EXPECT_EQ(pixel(7, 7), colors::Red);
    EXPECT_EQ(pixel(7, 6), colors::Blue);
    EXPECT_EQ(pixel(4, 7), Green);
    EXPECT_EQ(before.pixel(7, 7) & 0xFFFFFF, qRgb(0, 175, 0) & 0xFFFFFFu) << "copy taken before";
    // Pixels written straight in, with no painter opened since the copy, leave it as it was too.
    const QImage boxed = canvas.Image();
    line(5, 6, 8, 6);
    EXPECT_EQ(pixel(6, 6), colors::Red);
    EXPECT_EQ(boxed.pixel(6, 6) & 0xFFFFFF, 0x0000FFu) << "copy taken before the line";

    // A new image of another size: the next cell is drawn on it, not on the old pixels.
    canvas.Resize(30, 20);
    canvas.SetPenColor(colors::Black);
    canvas.SetBrushColor(Green);
    canvas.Polygon(cell);
    EXPECT_EQ(canvas.Image().size(), QSize(30, 20));
    EXPECT_EQ(pixel(7, 7), Green);
    EXPECT_EQ(countOf(colors::Blue) + countOf(colors::Red), 0);
}

TEST(QtCanvasSize, EmptyImagePaintsNothingAndDoesNotCrash) {
    QtCanvas canvas(0, 0);
    canvas.MoveTo(0, 0);
    canvas.LineTo(10, 10);
    canvas.Polygon({{0, 0}, {5, 0}, {0, 5}});
    canvas.Ellipse(0, 0, 4, 4);
    canvas.FillRect(0, 0, 5, 5);
    canvas.TextOut(0, 0, "x");
    EXPECT_TRUE(canvas.Image().isNull());
    canvas.Resize(-3, 5);
    EXPECT_EQ(canvas.Width(), 0);
    canvas.Resize(7, 5);
    EXPECT_EQ(canvas.Width(), 7);
    EXPECT_EQ(canvas.Image().pixel(6, 4) & 0xFFFFFF, 0xFFFFFFu);
}

} // namespace
