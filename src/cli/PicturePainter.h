#pragma once

#include <string>

struct SceneState;

enum class PictureType { Png, Svg };

// Paints the graph of the scene in one refresh tick into the bytes of a picture file: a PNG
// through the window's own Qt canvas, so the pixels are the window's, or an SVG with one element
// per drawing operation. Numbers are written with ".".
using PaintPictureFn = std::string (*)(SceneState& s, PictureType type);

struct PicturePainterLookup {
    PaintPictureFn paint = nullptr;
    // Why there is no painter, on one line; empty when there is one.
    std::string whyNot;
};

// The painter of render. Painting needs Qt and the commands that draw nothing must not pay for
// loading it, so each program says where its painter comes from: orvex-cli loads it from a
// module beside it the first time a picture is made, a program that links the painting in
// returns that.
[[nodiscard]] PicturePainterLookup FindPicturePainter();
