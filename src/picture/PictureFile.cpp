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
        rebuildViewMatrix(s);
    paintFrame(s, canvas, {}, separator);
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

// The painter of each kind of picture file; a new kind adds its row here and in PictureFormats.
using PictureMaker = std::string (*)(SceneState&, char separator);

PictureMaker makerOf(PictureType type) {
    switch (type) {
    case PictureType::Png:
        return pngPicture;
    case PictureType::Svg:
        return svgPicture;
    }
    return nullptr;
}

} // namespace

std::optional<std::string> writePictureFile(SceneState& s, const std::string& path,
                                            char separator) {
    const std::optional<PictureType> type = pictureTypeOf(path);
    if (!type)
        return "unknown picture type: the name must end in " +
               joinPictureExtensions(".", ", ", " or ");
    const PictureFormat& format = formatOf(*type);
    if (format.needsPixels && (s.GraphWidth <= 0 || s.GraphHeight <= 0))
        return "the graph has no pixels to write as " + std::string(format.name);
    const std::string picture = makerOf(*type)(s, separator);
    if (picture.empty())
        return "the picture could not be encoded as " + std::string(format.name);
    return writeWholeFile(path, picture);
}
