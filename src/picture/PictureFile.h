#pragma once

#include "model/SceneState.h"
#include "picture/PictureType.h"

#include <optional>
#include <string>

// The graph of a scene as a picture file, the one way both the window and orvex-cli write it.

// Paints the scene into a picture of the graph's size in image pixels, by the path's extension a
// PNG through the Qt canvas, whose pixels are the window's, or an SVG with one element per drawing
// operation, and writes it to path whole or not at all (see writeWholeFile). A view matrix still to
// be rebuilt for the angles is rebuilt first; the redraw flags are left for the window's own
// refresh. Range box numbers use the given decimal separator. Nothing is painted while the About
// page is shown, so the picture is then empty. Fonts need a QGuiApplication: a program without
// one gets one for as long as the picture takes, and only when the picture has text.
//
// Returns why no file was written (an unknown type, a graph without pixels for a PNG, the
// system's reason); nothing on success.
[[nodiscard]] std::optional<std::string> writePictureFile(SceneState& s, const std::string& path,
                                                          char separator);
