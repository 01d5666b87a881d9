#pragma once

#include "platform/RasterRules.h"

#include <cstddef>
#include <cstdint>

// The 1-pixel pen of RasterRules: the pixels the library's line drawer sets for a line, and for
// the lines of an outline one after another. linePixels is here too.

// The outline of the closed polygon, colour as 0xffRRGGBB.
void outlinePixels(const RasterTarget& target, const CanvasPoint* points, std::size_t count,
                   uint32_t pen);
