#pragma once

#include "expr/Extended.h"
#include "expr/ZeroPages.h"

#include <cstdint>
#include <vector>

// What an entry of the drawing list stands for; a byte, like the rank.
enum class OrdKind : uint8_t { okCenterAxis = 0, okDefSet = 1, okSurface = 2, okOriginAxis = 3 };

// One entry of the render-mode drawing list: a cell of the surface or of the definition set, or
// a segment of an axis. Rank (0..250, the quantised depth) is the only sort key. The depth comes
// first so that the small fields share its padding: 32 bytes an entry instead of 48.
struct TOrdPoint {
    Extended Depth = 0;
    int32_t I = 0;
    int32_t J = 0;
    OrdKind Kind = OrdKind::okSurface;
    uint8_t Rank = 0;
};
// The list of the largest density spans hundreds of pages: see ZeroPageAllocator.
using TOrdPoints = std::vector<TOrdPoint, ZeroPageAllocator<TOrdPoint>>;
// The sort's keys, one per entry.
using TOrdSortKeys = std::vector<uint32_t, ZeroPageAllocator<uint32_t>>;
