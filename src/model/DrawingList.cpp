#include "model/DrawingList.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int MaxRank = 250;
// Two cell kinds at the largest density plus the segments of both axis crosses.
constexpr size_t MaxEntries =
    2 * MaxGridDensity * MaxGridDensity + 2 * 3 * static_cast<size_t>(MaxBaseSize);

void append(SceneState& s, uint8_t kind, int32_t i, int32_t j, Extended depth) {
    TOrdPoint entry;
    entry.Kind = kind;
    entry.I = i;
    entry.J = j;
    entry.Depth = depth;
    s.OrdPoints.push_back(entry);
    s.OrdLast = static_cast<int32_t>(s.OrdPoints.size()) - 1;
}

// Cells of grid 0 whose four corners are all in range, keyed by the mean depth of the corners.
void appendCells(SceneState& s, const TProjPoint (&grid)[GridSize][GridSize], uint8_t kind) {
    const int32_t n = s.Options.rr.GrdDns;
    for (int32_t i = 0; i < n; ++i) {
        for (int32_t j = 0; j < n; ++j) {
            if (!grid[i][j].InRange || !grid[i + 1][j].InRange || !grid[i][j + 1].InRange ||
                !grid[i + 1][j + 1].InRange)
                continue;
            const Extended depth =
                (((grid[i][j].S.Depth + grid[i + 1][j].S.Depth) + grid[i][j + 1].S.Depth) +
                 grid[i + 1][j + 1].S.Depth) /
                4;
            append(s, kind, i, j, depth);
        }
    }
}

void appendAxis(SceneState& s, const TScreenPoint (&ticks)[10][3], uint8_t kind) {
    for (int32_t k = 1; k <= s.Options.rr.BaseSize; ++k)
        for (int32_t a = 0; a < 3; ++a)
            append(s, kind, k, a, ticks[k][a].Depth);
}

// Quantises the depths to 0..250. The +1 keeps the divisor positive when all depths are equal.
void rank(TOrdPoints& list) {
    Extended dMax = list[0].Depth;
    Extended dMin = list[0].Depth;
    for (const TOrdPoint& e : list) {
        dMax = std::max(dMax, e.Depth);
        dMin = std::min(dMin, e.Depth);
    }
    const Extended f = MaxRank / ((dMax + 1) - dMin);
    for (TOrdPoint& e : list) {
        // Round half to even. Depths that are not finite would give no number at all; they
        // rank at the ends rather than wrap.
        const Extended r = std::nearbyint((e.Depth - dMin) * f);
        e.Rank = static_cast<uint8_t>(r >= 0 ? std::min<Extended>(r, MaxRank) : 0);
    }
}

} // namespace

void BuildOrdPoints(SceneState& s) {
    // Reserved once for the largest list, so that later builds reuse the memory.
    if (s.OrdPoints.capacity() < MaxEntries)
        s.OrdPoints.reserve(MaxEntries);
    s.OrdPoints.clear();
    s.OrdLast = -1;

    appendCells(s, s.Points[0], okSurface);
    if (s.Options.rr.ShwDefSet)
        appendCells(s, s.DefSetPoints[0], okDefSet);
    if (!s.Options.BasAllVis && s.Options.rr.BaseSize > 0) {
        appendAxis(s, s.AxisTicks, okCenterAxis);
        if (!VecEqual(s.Center, ZeroVector))
            appendAxis(s, s.OriginTicks, okOriginAxis);
    }

    if (s.OrdLast <= 0)
        return;
    rank(s.OrdPoints);
    SortOrdPoints(s.OrdPoints, 0, s.OrdLast);
}

// The pivot is read once from the middle entry; the left part is sorted before the right one.
// Equal ranks end up in the order this exact procedure leaves them, which the picture shows.
void SortOrdPoints(TOrdPoints& list, int32_t L, int32_t R) {
    int32_t i = L;
    int32_t j = R;
    const uint8_t p = list[(L + R) / 2].Rank;
    do {
        while (list[i].Rank < p)
            ++i;
        while (list[j].Rank > p)
            --j;
        if (i <= j) {
            std::swap(list[i], list[j]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (L < j)
        SortOrdPoints(list, L, j);
    if (i < R)
        SortOrdPoints(list, i, R);
}
