#include "cli/ScenePicture.h"

#include "cli/GuiApplicationScope.h"
#include "model/SceneState.h"
#include "platform/CanvasFont.h"
#include "platform/PngFile.h"
#include "platform/QtCanvas.h"
#include "platform/QtTextMetrics.h"
#include "render/RefreshTick.h"
#include "surface/SvgCanvas.h"

#include <optional>

namespace {

// Numbers in pictures use "." whatever the locale, like every other output of orvex-cli.
constexpr char Separator = '.';

// The graph's font at the scene's pixel ratio, as the window's canvas has it on such a screen.
// Only text needs fonts, and only fonts need a QGuiApplication, which takes longer to make than
// many a picture takes to paint: the canvas makes one when it first meets text.
std::string pngPicture(SceneState& s) {
    std::optional<GuiApplicationScope> gui;
    QtCanvas canvas(s.GraphWidth, s.GraphHeight, [&gui, ratio = s.PixelRatio] {
        gui.emplace();
        return canvasFont(ratio);
    });
    RefreshTick(s, canvas, {}, Separator);
    return encodePngFile(canvas.Image());
}

std::string svgPicture(SceneState& s) {
    const GuiApplicationScope gui;
    const QtTextMetrics metrics(canvasFont(s.PixelRatio));
    SvgCanvas canvas(s.GraphWidth, s.GraphHeight, metrics);
    RefreshTick(s, canvas, {}, Separator);
    return canvas.Document();
}

} // namespace

std::string PaintScenePicture(SceneState& s, PictureType type) {
    return type == PictureType::Png ? pngPicture(s) : svgPicture(s);
}
