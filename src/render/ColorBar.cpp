/*
 * Lays out and paints a vertical colour scale with five numbers. The layout is measured first,
 * from the right edge inwards, and nothing is painted until it is known to fit. Rows and numbers
 * both take their heights from one HeightColors, so a number stands beside the colour of its
 * height.
 */
#include "render/ColorBar.h"

#include "model/FormatValue.h"
#include "model/Frame.h"
#include "render/HeightColors.h"
#include "render/PaintColors.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// In logical pixels: scaled by the pixel ratio like the rest of the picture.
constexpr double BarWidth = 12;
constexpr double Margin = 8;
constexpr double Gap = 4; // between the bar, its ticks and their numbers
constexpr int Intervals = 4;

struct BarPlace {
    int32_t Left, Right, Top, Bottom; // the bar, [Left, Right) x [Top, Bottom)
    int32_t TextLeft;
};

int32_t scaled(const SceneState& s, double logical) {
    return int32_t(std::lround(logical * s.PixelRatio));
}

void paintMap(Canvas& canvas, const HeightColors& colors, const BarPlace& p) {
    const int32_t rows = p.Bottom - p.Top;
    for (int32_t y = p.Top; y < p.Bottom; ++y) {
        // With Top 10 and Bottom 110, row 109 gives t = 0 and row 10 gives 99/99 = 1. A single row
        // would divide by 0, so it takes the middle.
        const double t = rows > 1 ? double(p.Bottom - 1 - y) / (rows - 1) : 0.5;
        canvas.SetBrushColor(colors.Of(colors.Low() + t * (colors.High() - colors.Low())));
        canvas.FillRect(p.Left, y, p.Right, y + 1);
    }
    canvas.SetPenColor(paintcolors::RangeBox);
    canvas.MoveTo(p.Left - 1, p.Top - 1);
    canvas.LineTo(p.Right, p.Top - 1);
    canvas.LineTo(p.Right, p.Bottom);
    canvas.LineTo(p.Left - 1, p.Bottom);
    canvas.LineTo(p.Left - 1, p.Top - 1);
}

} // namespace

std::optional<LabelBox> paintColorBar(const SceneState& s, Canvas& canvas, char separator) {
    if (s.Options.Colors == Coloring::Parts || s.Eq.Error || !paintsSurface(s))
        return std::nullopt;
    const HeightColors colors(s, s.DrawMode == DrawingMode::Render ? RenderGrid : WireGrid);
    std::string labels[Intervals + 1];
    int32_t textWidth = 0;
    for (int k = 0; k <= Intervals; ++k) {
        labels[k] =
            FormatValue(colors.Low() + (colors.High() - colors.Low()) * k / Intervals, separator);
        textWidth = std::max(textWidth, canvas.TextWidth(labels[k]));
    }
    const int32_t textHeight = canvas.TextHeight(labels[0]);
    BarPlace p;
    // On a canvas 800 wide, at pixel ratio 1 and with numbers 40 wide, TextLeft is 752, Right 744
    // and Left 732.
    p.TextLeft = canvas.Width() - scaled(s, Margin) - textWidth;
    p.Right = p.TextLeft - 2 * scaled(s, Gap);
    p.Left = p.Right - scaled(s, BarWidth);
    // Half a text height stays free at both ends because the end numbers are centred on the bar's
    // end rows.
    p.Top = scaled(s, Margin) + textHeight / 2;
    p.Bottom = canvas.Height() - scaled(s, Margin) - textHeight / 2;
    // Room for every number apart from its neighbours, and for the bar left of them.
    if (p.Left < canvas.Width() / 2 || p.Bottom - p.Top < (Intervals + 1) * textHeight)
        return std::nullopt;
    paintMap(canvas, colors, p);
    canvas.SetBrushColor(colors::White);
    canvas.SetFontColor(colors::Black);
    for (int k = 0; k <= Intervals; ++k) {
        // Multiplying before dividing puts k = 4 exactly on Top: for rows 10 to 109 the ticks fall
        // on 109, 85, 60, 35 and 10.
        const int32_t y = p.Bottom - 1 - (p.Bottom - 1 - p.Top) * k / Intervals;
        canvas.MoveTo(p.Right, y);
        canvas.LineTo(p.Right + scaled(s, Gap), y);
        canvas.TextOut(p.TextLeft, y - textHeight / 2, labels[k]);
    }
    // The box reaches past the bar to take in the frame and the halves of the end numbers that
    // stick out.
    return LabelBox{p.Left - 1, p.Top - 1 - textHeight / 2, p.TextLeft + textWidth,
                    p.Bottom + textHeight};
}
