#pragma once

#include "model/SceneState.h"

#include <optional>
#include <string>

// The graph of a scene as a picture file, the one way both the window and orvex-cli write it.

enum class PictureType { Png, Svg };

// The type that a file's name asks for by its extension, in any letter case: ".png" or ".svg".
// Nothing for any other name, and for a dot that belongs to a folder.
[[nodiscard]] std::optional<PictureType> PictureTypeOf(const std::string& path);

// Paints the scene into a picture of the graph's size in image pixels, by the path's extension a
// PNG through the Qt canvas, whose pixels are the window's, or an SVG with one element per drawing
// operation, and writes it to path whole or not at all (see WriteWholeFile). A view matrix still to
// be rebuilt for the angles is rebuilt first; the redraw flags are left for the window's own
// refresh. Range box numbers use the given decimal separator. Nothing is painted while the About
// page is shown, so the picture is then empty.
//
// Returns why no file was written (an unknown type, a graph without pixels for a PNG, the
// system's reason); nothing on success.
[[nodiscard]] std::optional<std::string> WritePictureFile(SceneState& s, const std::string& path,
                                                          char separator);
