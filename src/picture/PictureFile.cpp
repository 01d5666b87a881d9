#include "picture/PictureFile.h"

#include "platform/CanvasFont.h"
#include "platform/GuiApplicationScope.h"
#include "platform/OutputFile.h"
#include "platform/PngFile.h"
#include "platform/QtCanvas.h"
#include "platform/QtTextMetrics.h"
#include "render/RefreshTick.h"
#include "surface/SvgCanvas.h"

#include <optional>

namespace {

// What a refresh tick paints, whether or not a flag asks for it: a window whose flags are down
// shows this very picture. The graph's font is the one of the scene's pixel ratio, as the window's
// canvas has it on such a screen.
void paint(SceneState& s, Canvas& canvas, char separator) {
    if (s.NeedRotate)
        RebuildViewMatrix(s);
    PaintFrame(s, canvas, {}, separator);
}

// Making a QGuiApplication takes longer than many a picture takes to paint, so the canvas asks
// for its font, and with it for the application, only when it first meets text.
std::string pngPicture(SceneState& s, char separator) {
    std::optional<GuiApplicationScope> gui;
    QtCanvas canvas(s.GraphWidth, s.GraphHeight, [&gui, ratio = s.PixelRatio] {
        gui.emplace();
        return canvasFont(ratio);
    });
    paint(s, canvas, separator);
    return encodePngFile(canvas.Image());
}

std::string svgPicture(SceneState& s, char separator) {
    const GuiApplicationScope gui;
    const QtTextMetrics metrics(canvasFont(s.PixelRatio));
    SvgCanvas canvas(s.GraphWidth, s.GraphHeight, metrics);
    paint(s, canvas, separator);
    return canvas.Document();
}

} // namespace

std::optional<std::string> WritePictureFile(SceneState& s, const std::string& path,
                                            char separator) {
    const std::optional<PictureType> type = PictureTypeOf(path);
    if (!type)
        return "unknown picture type: the name must end in .png or .svg";
    if (*type == PictureType::Svg)
        return WriteWholeFile(path, svgPicture(s, separator));
    // A PNG file cannot hold an image without pixels, which an SVG document can.
    if (s.GraphWidth <= 0 || s.GraphHeight <= 0)
        return "the graph has no pixels to write as PNG";
    const std::string png = pngPicture(s, separator);
    if (png.empty())
        return "the picture could not be encoded as PNG";
    return WriteWholeFile(path, png);
}
