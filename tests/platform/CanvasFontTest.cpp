#include "platform/CanvasFont.h"

#include "platform/QtCanvas.h"
#include "platform/QtTextMetrics.h"

#include <QFontInfo>
#include <gtest/gtest.h>

namespace {

TEST(CanvasFont, IsTheBundledFaceAtElevenPixels) {
    const QFont font = canvasFont();
    EXPECT_EQ(QFontInfo(font).family().toStdString(), "DejaVu Sans");
    EXPECT_EQ(font.pixelSize(), 11);
}

TEST(CanvasFont, SvgMetricsMeasureLikeTheQtCanvas) {
    QtCanvas canvas(10, 10);
    const QtTextMetrics metrics;
    for (const std::string text : {"[ ; ; ]", "[-1;-1;-1]", "Center mode", "0.0001234", ""}) {
        EXPECT_EQ(metrics.TextWidth(text), canvas.TextWidth(text)) << text;
        EXPECT_EQ(metrics.TextHeight(text), canvas.TextHeight(text)) << text;
    }
    EXPECT_EQ(metrics.FontFamily(), "DejaVu Sans");
    EXPECT_EQ(metrics.FontPixelSize(), 11);
}

// The SVG export places text by the baseline at the box's top plus Ascent(); the Qt canvas must
// draw it on that same row.
TEST(CanvasFont, TextStandsOnTheBaselineOfItsAscent) {
    const QtTextMetrics metrics;
    QtCanvas canvas(30, 40);
    canvas.SetBrushColor(colors::White);
    canvas.TextOut(4, 7, "H");
    const QImage& image = canvas.Image();
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                top = top < 0 ? y : top;
                bottom = y;
            }
    EXPECT_EQ(bottom, 7 + metrics.Ascent() - 1) << "the stems of H end on the baseline";
    EXPECT_GT(top, 7);
    EXPECT_GE(metrics.Ascent(), 8);
    EXPECT_LT(metrics.Ascent(), metrics.TextHeight("H"));
}

TEST(CanvasFont, WiderTextMeasuresWider) {
    const QtTextMetrics metrics;
    EXPECT_GT(metrics.TextWidth("Render mode"), metrics.TextWidth("About"));
    EXPECT_EQ(metrics.TextWidth(""), 0);
    // About the line height of an 11-pixel face.
    EXPECT_GE(metrics.TextHeight("x"), 11);
    EXPECT_LE(metrics.TextHeight("x"), 16);
}

} // namespace
