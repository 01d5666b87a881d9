#include "surface/SvgCanvas.h"

#include <gtest/gtest.h>

namespace {

// Fixed metrics, so the expected text below does not depend on a font.
class FixedMetrics : public TextMetrics {
public:
    int32_t TextWidth(const std::string& text) const override { return 6 * int32_t(text.size()); }
    int32_t TextHeight(const std::string&) const override { return 13; }
    int32_t Ascent() const override { return 10; }
    std::string FontFamily() const override { return "Test Sans"; }
    int32_t FontPixelSize() const override { return 11; }
};

class SvgCanvasTest : public ::testing::Test {
protected:
    FixedMetrics metrics;
    SvgCanvas svg{40, 30, metrics};
};

TEST_F(SvgCanvasTest, SmallPaintIsWrittenElementByElementInDrawingOrder) {
    svg.SetBrushColor(colors::White);
    svg.FillRect(0, 0, 40, 30);
    svg.SetPenColor({175, 63, 63});
    svg.SetPenWidth(3);
    svg.MoveTo(5, 6);
    svg.LineTo(-7, 8);
    svg.SetPenWidth(1);
    svg.SetBrushColor({0, 175, 0});
    svg.Polygon({{1, 2}, {10, 2}, {5, 12}});
    svg.SetPenColor(colors::Grey);
    svg.Ellipse(9, 9, 11, 11);
    svg.SetFontColor(colors::Blue);
    svg.SetBrushColor(colors::Silver);
    svg.TextOut(3, 4, "[1;1;1]");

    EXPECT_EQ(svg.Document(),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"30\" "
              "viewBox=\"0 0 40 30\" shape-rendering=\"crispEdges\">\n"
              "<rect x=\"0\" y=\"0\" width=\"40\" height=\"30\" fill=\"#ffffff\"/>\n"
              "<line x1=\"5\" y1=\"6\" x2=\"-7\" y2=\"8\" stroke=\"#af3f3f\" stroke-width=\"3\" "
              "stroke-linecap=\"round\"/>\n"
              "<polygon points=\"1,2 10,2 5,12\" fill=\"#00af00\" stroke=\"#af3f3f\" "
              "stroke-width=\"1\"/>\n"
              "<ellipse cx=\"10\" cy=\"10\" rx=\"1\" ry=\"1\" fill=\"#00af00\" stroke=\"#7f7f7f\" "
              "stroke-width=\"1\"/>\n"
              "<g><rect x=\"3\" y=\"4\" width=\"42\" height=\"13\" fill=\"#c0c0c0\"/>"
              "<text x=\"3\" y=\"14\" fill=\"#0000ff\" font-family=\"Test Sans\" "
              "font-size=\"11px\">[1;1;1]</text></g>\n"
              "</svg>\n");
}

TEST_F(SvgCanvasTest, MoveToWritesNothingAndLinesChainFromTheCurrentPosition) {
    svg.MoveTo(1, 1);
    svg.MoveTo(2, 3);
    svg.LineTo(4, 5);
    svg.LineTo(6, 7);
    ASSERT_EQ(svg.Elements().size(), 2u);
    EXPECT_NE(svg.Elements()[0].find("x1=\"2\" y1=\"3\" x2=\"4\" y2=\"5\""), std::string::npos);
    EXPECT_NE(svg.Elements()[1].find("x1=\"4\" y1=\"5\" x2=\"6\" y2=\"7\""), std::string::npos);
}

// A viewer draws nothing for a line of no length with flat ends; with the raster pen's ends it
// draws the dot the raster canvas draws (an axis seen end-on).
TEST_F(SvgCanvasTest, LinesEndAsTheRasterPenEnds) {
    const struct {
        int32_t width;
        const char* cap;
    } rows[] = {{1, "square"}, {2, "round"}, {3, "round"}};
    for (const auto& row : rows) {
        SvgCanvas canvas{40, 30, metrics};
        canvas.SetPenWidth(row.width);
        canvas.MoveTo(9, 9);
        canvas.LineTo(9, 9);
        ASSERT_EQ(canvas.Elements().size(), 1u);
        EXPECT_EQ(canvas.Elements()[0],
                  "<line x1=\"9\" y1=\"9\" x2=\"9\" y2=\"9\" stroke=\"#000000\" "
                  "stroke-width=\"" +
                      std::to_string(row.width) + "\" stroke-linecap=\"" + row.cap + "\"/>")
            << "width " << row.width;
    }
}

TEST_F(SvgCanvasTest, EllipseOfAnOddBoxHasHalfPixelCentreAndRadii) {
    svg.Ellipse(-4, 1, 1, 4);
    ASSERT_EQ(svg.Elements().size(), 1u);
    EXPECT_NE(svg.Elements()[0].find("cx=\"-1.5\" cy=\"2.5\" rx=\"2.5\" ry=\"1.5\""),
              std::string::npos)
        << svg.Elements()[0];
}

TEST_F(SvgCanvasTest, ExtremeCoordinatesAreWrittenExactly) {
    svg.MoveTo(INT32_MIN, INT32_MAX);
    svg.LineTo(INT32_MAX, INT32_MIN);
    svg.FillRect(INT32_MIN, 0, INT32_MAX, 1);
    svg.TextOut(0, INT32_MAX, "x");
    ASSERT_EQ(svg.Elements().size(), 3u);
    EXPECT_NE(svg.Elements()[0].find("x1=\"-2147483648\" y1=\"2147483647\" x2=\"2147483647\" "
                                     "y2=\"-2147483648\""),
              std::string::npos);
    EXPECT_NE(svg.Elements()[1].find("width=\"4294967295\""), std::string::npos);
    // The baseline lies below the box's top, beyond the 32-bit range here.
    EXPECT_NE(svg.Elements()[2].find("<text x=\"0\" y=\"2147483657\""), std::string::npos)
        << svg.Elements()[2];
}

TEST_F(SvgCanvasTest, ReversedRectangleIsWrittenEmptyNotNegative) {
    svg.FillRect(10, 10, 5, 4);
    ASSERT_EQ(svg.Elements().size(), 1u);
    EXPECT_NE(svg.Elements()[0].find("width=\"0\" height=\"0\""), std::string::npos);
}

TEST_F(SvgCanvasTest, TextIsEscapedButMeasuredUnescaped) {
    svg.TextOut(0, 0, "a<b&\"c\"");
    ASSERT_EQ(svg.Elements().size(), 1u);
    const std::string& element = svg.Elements()[0];
    EXPECT_NE(element.find("width=\"42\""), std::string::npos) << element;
    EXPECT_NE(element.find(">a&lt;b&amp;&quot;c&quot;</text>"), std::string::npos) << element;
}

TEST_F(SvgCanvasTest, BitmapBecomesAnImageWithAPngDataUri) {
    Picture picture;
    picture.Width = 2;
    picture.Height = 1;
    picture.Indices = {0, 1};
    svg.DrawBitmap(7, 8, picture);
    ASSERT_EQ(svg.Elements().size(), 1u);
    const std::string& element = svg.Elements()[0];
    EXPECT_EQ(element.rfind("<image x=\"7\" y=\"8\" width=\"2\" height=\"1\" "
                            "href=\"data:image/png;base64,iVBORw0KGgo",
                            0),
              0u)
        << element;
    EXPECT_EQ(element.substr(element.size() - 3), "\"/>");
}

} // namespace
