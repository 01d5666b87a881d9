#pragma once

#include "model/SceneState.h"
#include "surface/Canvas.h"

#include <QImage>
#include <cstdint>
#include <vector>

// The floor of a render frame: the cells that the render stage fills, in the order it fills them,
// drawn by the plainest convex scanline fill into an image of the graph's size. It knows nothing
// of pens, clipping rules or exact pixel coverage, so its picture is close to the frame's but not
// the same; it measures what filling that many cells costs at least.

struct ScanlineQuad {
    CanvasPoint Corners[4];
    QRgb Fill;
};

// The shown cells of the scene's last drawing list (surface and definition set, axis segments
// left out), farthest first, with the fill colour the render stage gives each.
[[nodiscard]] std::vector<ScanlineQuad> renderQuads(const SceneState& s);

// Fills the image white, then each quad in turn: every pixel whose centre row crosses the quad,
// between the quad's left and right edges on that row, edges included.
void scanlineFill(const std::vector<ScanlineQuad>& quads, QImage& image);
