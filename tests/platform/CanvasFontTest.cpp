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

TEST(CanvasFont, WiderTextMeasuresWider) {
    const QtTextMetrics metrics;
    EXPECT_GT(metrics.TextWidth("Render mode"), metrics.TextWidth("About"));
    EXPECT_EQ(metrics.TextWidth(""), 0);
    // About the line height of an 11-pixel face.
    EXPECT_GE(metrics.TextHeight("x"), 11);
    EXPECT_LE(metrics.TextHeight("x"), 16);
}

} // namespace
