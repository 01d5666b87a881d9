#include "model/SurfacePick.h"

#include "model/DrawingList.h"
#include "model/Frame.h"
#include "model/SignFilter.h"

#include <limits>

namespace {

using ProjectedGrid = TProjPoint[GridSize][GridSize];

// The four corners of cell (i, j) in the order the painter joins them.
struct CellCorners {
    const TScreenPoint* Screen[4];
    const TVector* Model[4];
};

CellCorners cornersOf(const SceneState& s, const ProjectedGrid& grid, int g, int32_t i, int32_t j) {
    const int32_t di[4] = {0, 1, 1, 0};
    const int32_t dj[4] = {0, 0, 1, 1};
    CellCorners c{};
    for (int k = 0; k < 4; ++k) {
        c.Screen[k] = &grid[i + di[k]][j + dj[k]].S;
        c.Model[k] = &s.Samples[g][i + di[k]][j + dj[k]].P;
    }
    return c;
}

struct Weights {
    Extended A, B, C;
};

// How much each corner of the triangle counts at pixel (x, y), or empty outside it. Its edges
// belong to it, as a filled cell covers its outline. In extended precision: the corners of a
// far-off cell lie at the ends of the 32-bit range.
std::optional<Weights> weightsAt(const TScreenPoint& a, const TScreenPoint& b,
                                 const TScreenPoint& c, int32_t x, int32_t y) {
    const Extended bx = Extended(b.X) - a.X, by = Extended(b.Y) - a.Y;
    const Extended cx = Extended(c.X) - a.X, cy = Extended(c.Y) - a.Y;
    const Extended px = Extended(x) - a.X, py = Extended(y) - a.Y;
    const Extended area = bx * cy - cx * by;
    // A cell seen edge-on covers no pixel of its own.
    if (area == 0)
        return std::nullopt;
    const Extended wb = (px * cy - cx * py) / area;
    const Extended wc = (bx * py - px * by) / area;
    const Extended wa = (1 - wb) - wc;
    if (wa < 0 || wb < 0 || wc < 0)
        return std::nullopt;
    return Weights{wa, wb, wc};
}

// The halves of a cell, as corner indices.
constexpr int Halves[2][3] = {{0, 1, 2}, {0, 2, 3}};

std::optional<TVector> pointInCell(const CellCorners& c, int32_t x, int32_t y) {
    for (const auto& half : Halves) {
        const std::optional<Weights> w =
            weightsAt(*c.Screen[half[0]], *c.Screen[half[1]], *c.Screen[half[2]], x, y);
        if (!w)
            continue;
        const TVector& p = *c.Model[half[0]];
        const TVector& q = *c.Model[half[1]];
        const TVector& r = *c.Model[half[2]];
        return Vector(w->A * p.x + w->B * q.x + w->C * r.x, w->A * p.y + w->B * q.y + w->C * r.y,
                      w->A * p.z + w->B * q.z + w->C * r.z);
    }
    return std::nullopt;
}

bool covers(const CellCorners& c, int32_t x, int32_t y) {
    for (const auto& half : Halves)
        if (weightsAt(*c.Screen[half[0]], *c.Screen[half[1]], *c.Screen[half[2]], x, y))
            return true;
    return false;
}

// The painter draws the list from its end to its start, so the first entry over the pixel is
// the one left on top.
std::optional<TVector> pickRendered(const SceneState& s, int32_t x, int32_t y) {
    for (int32_t k = 0; k <= s.OrdLast; ++k) {
        const TOrdPoint& e = s.OrdPoints[size_t(k)];
        const bool surface = e.Kind == OrdKind::okSurface;
        if (!surface && e.Kind != OrdKind::okDefSet)
            continue;
        if (!renderCellShown(s, e.I, e.J))
            continue;
        if (!surface) {
            if (covers(cornersOf(s, s.DefSetPoints[RenderGrid], RenderGrid, e.I, e.J), x, y))
                return std::nullopt;
            continue;
        }
        if (std::optional<TVector> p =
                pointInCell(cornersOf(s, s.Points[RenderGrid], RenderGrid, e.I, e.J), x, y))
            return p;
    }
    return std::nullopt;
}

// The lines have no order among themselves: of the cells they outline over the pixel, the one
// whose corners are nearest on average, as the render list would rank it.
std::optional<TVector> pickWireframe(const SceneState& s, int32_t x, int32_t y) {
    const int32_t n = s.Options.wf.GrdDns;
    Extended nearest = std::numeric_limits<Extended>::infinity();
    std::optional<TVector> best;
    for (int32_t i = 0; i < n; ++i)
        for (int32_t j = 0; j < n; ++j) {
            if (!wirePointDrawn(s, i, j) || !wirePointDrawn(s, i + 1, j) ||
                !wirePointDrawn(s, i, j + 1) || !wirePointDrawn(s, i + 1, j + 1))
                continue;
            const Extended depth = cellDepth(s.Points[WireGrid], i, j);
            if (!(depth < nearest))
                continue;
            const CellCorners c = cornersOf(s, s.Points[WireGrid], WireGrid, i, j);
            if (std::optional<TVector> p = pointInCell(c, x, y)) {
                nearest = depth;
                best = p;
            }
        }
    return best;
}

} // namespace

std::optional<TVector> surfacePointUnderPixel(const SceneState& s, int32_t px, int32_t py) {
    if (!paintsSurface(s))
        return std::nullopt;
    switch (s.DrawMode) {
    case DrawingMode::Render:
        return pickRendered(s, px, py);
    case DrawingMode::Wireframe:
        return pickWireframe(s, px, py);
    case DrawingMode::None:
        break;
    }
    return std::nullopt;
}
