#pragma once

#include "surface/Canvas.h"

#include <cstddef>
#include <cstdint>

// The pixels that Qt's raster engine (QPainter on an RGB32 QImage, aliased, an opaque solid
// pen 1 pixel wide with its default square cap, an opaque solid brush) sets for a small polygon
// and for a line, written straight into the image's pixels. The same fixed-point arithmetic,
// the same rounding, the same order of pixels: a frame of thousands of small cells then costs
// the pixels it sets instead of the library's set-up of each call.
//
// Only shapes whose every corner lies on the image (0 <= x < width, 0 <= y < height) are
// drawn here: then the library clips nothing, and nothing is cut. A caller asks
// polygonDrawnExactly() or lineDrawnExactly() first and leaves any other shape to QPainter.

struct RasterTarget {
    // The pixel at (x, y) is Bits[y * Stride + x], in image coordinates.
    uint32_t* Bits = nullptr;
    std::ptrdiff_t Stride = 0;
    int32_t Width = 0;
    int32_t Height = 0;
};

// Whether polygonPixels draws this polygon as QPainter::drawPolygon would: four corners on
// the image, at least three of them left when a corner that the next one repeats is dropped.
[[nodiscard]] bool polygonDrawnExactly(const CanvasPoint* points, std::size_t count, int32_t width,
                                       int32_t height);
// Whether linePixels draws this line as QPainter::drawLine would: both ends on the image.
[[nodiscard]] bool lineDrawnExactly(CanvasPoint from, CanvasPoint to, int32_t width,
                                    int32_t height);

// Whether bandPixels draws this line as QPainter::drawLine would with a pen of that width and
// round caps, as the canvas widens its pen: a band 3 pixels wide along a row or a column, or one
// of no length, which the library leaves undrawn, with every pixel it could set on the image.
// The bands under the axes of the start-up view are such lines.
[[nodiscard]] bool bandDrawnExactly(CanvasPoint from, CanvasPoint to, int32_t penWidth,
                                    int32_t width, int32_t height);

// The polygon filled (odd-even rule) with the brush, then outlined with the pen: colours as
// 0xffRRGGBB.
void polygonPixels(const RasterTarget& target, const CanvasPoint* points, std::size_t count,
                   uint32_t pen, uint32_t brush);
// The line from one end to the other, both ends included.
void linePixels(const RasterTarget& target, CanvasPoint from, CanvasPoint to, uint32_t pen);
// The band of bandDrawnExactly.
void bandPixels(const RasterTarget& target, CanvasPoint from, CanvasPoint to, uint32_t pen);
