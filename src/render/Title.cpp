#include "render/Title.h"

#include <cmath>

std::optional<LabelBox> paintTitle(const SceneState& s, Canvas& canvas) {
    if (!s.Options.Title || s.DrawnText.empty() || s.Eq.Error)
        return std::nullopt;
    const int32_t width = canvas.TextWidth(s.DrawnText);
    const int32_t height = canvas.TextHeight(s.DrawnText);
    const LabelBox box{(canvas.Width() - width) / 2, int32_t(std::lround(4 * s.PixelRatio)), 0, 0};
    canvas.SetBrushColor(colors::White);
    canvas.SetFontColor(colors::Black);
    canvas.TextOut(box.Left, box.Top, s.DrawnText);
    return LabelBox{box.Left, box.Top, box.Left + width, box.Top + height};
}
