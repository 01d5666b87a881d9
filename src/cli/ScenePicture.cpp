#include "cli/ScenePicture.h"

#include "cli/GuiApplicationScope.h"
#include "model/SceneState.h"
#include "platform/PngFile.h"
#include "platform/QtCanvas.h"
#include "platform/QtTextMetrics.h"
#include "render/RefreshTick.h"
#include "surface/SvgCanvas.h"

namespace {

// Numbers in pictures use "." whatever the locale, like every other output of orvex-cli.
constexpr char Separator = '.';

std::string pngPicture(SceneState& s) {
    QtCanvas canvas(s.GraphWidth, s.GraphHeight);
    RefreshTick(s, canvas, {}, Separator);
    return encodePngFile(canvas.Image());
}

std::string svgPicture(SceneState& s) {
    const QtTextMetrics metrics;
    SvgCanvas canvas(s.GraphWidth, s.GraphHeight, metrics);
    RefreshTick(s, canvas, {}, Separator);
    return canvas.Document();
}

} // namespace

std::string PaintScenePicture(SceneState& s, PictureType type) {
    GuiApplicationScope gui;
    return type == PictureType::Png ? pngPicture(s) : svgPicture(s);
}
