#pragma once

#include <optional>
#include <utility>
#include <vector>

// Clipping of segments and polygons in extended precision, so that coordinates anywhere in the
// 32-bit range reach the raster engine as small numbers that it draws exactly and quickly.

struct ClipPoint {
    long double X = 0;
    long double Y = 0;
};

struct ClipRect {
    long double Left = 0;
    long double Top = 0;
    long double Right = 0;
    long double Bottom = 0;
};

// The part of the segment inside the rectangle (edges included), or nothing.
[[nodiscard]] std::optional<std::pair<ClipPoint, ClipPoint>> clipSegment(ClipPoint a, ClipPoint b,
                                                                         const ClipRect& r);

// The polygon cut to the rectangle. Parts outside are replaced by runs along the rectangle's
// edges, so the filled area inside the rectangle is the same; empty when nothing is inside.
[[nodiscard]] std::vector<ClipPoint> clipPolygon(const std::vector<ClipPoint>& polygon,
                                                 const ClipRect& r);
