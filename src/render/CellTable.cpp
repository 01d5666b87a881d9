#include "render/CellTable.h"

#include "model/SignFilter.h"
#include "render/ColorMap.h"
#include "render/HeightColors.h"
#include "render/PaintColors.h"

#include <algorithm>
#include <new>

namespace {

// The outline of a height-coloured cell is its own colour darkened, so the outlines follow the
// map instead of covering it in black.
constexpr double EdgeShade = 0.6;
// Below this many logical pixels a cell's outline leaves no room for its colour.
constexpr double SmallestOutlinedCell = 4;

// How wide a cell of the drawn grid is on the screen: the larger side of the box around the
// grid's projected points, shared among its intervals.
double cellSpan(const SceneState& s) {
    const int32_t n = s.Options.rr.GrdDns;
    int64_t left = INT64_MAX, right = INT64_MIN, top = INT64_MAX, bottom = INT64_MIN;
    for (int32_t i = 0; i <= n; ++i)
        for (int32_t j = 0; j <= n; ++j) {
            const TProjPoint& p = s.Points[RenderGrid][i][j];
            if (!p.InRange)
                continue;
            left = std::min<int64_t>(left, p.S.X);
            right = std::max<int64_t>(right, p.S.X);
            top = std::min<int64_t>(top, p.S.Y);
            bottom = std::max<int64_t>(bottom, p.S.Y);
        }
    if (left > right)
        return 0;
    return double(std::max(right - left, bottom - top)) / n / s.PixelRatio;
}

bool edgesShown(const SceneState& s) {
    switch (s.Options.Edges) {
    case CellEdges::On:
        return true;
    case CellEdges::Off:
        return false;
    case CellEdges::Auto:
        break;
    }
    return cellSpan(s) >= SmallestOutlinedCell;
}

static_assert(sizeof(CellTable::Memory) <= PaintRoomBytes, "the table fits the scene's room");

// The table's memory, made in the scene's room on its first paint; the room goes with the scene.
CellTable::Memory& memoryOf(const SceneState& s) {
    using Memory = CellTable::Memory;
    if (!s.PaintMemory)
        s.PaintMemory.reset(new (s.PaintRoom) Memory, [](Memory* m) { m->~Memory(); });
    return *static_cast<Memory*>(s.PaintMemory.get());
}

} // namespace

CellTable::CellTable(const SceneState& s)
    : m_(memoryOf(s)), cells_(std::clamp(s.Options.rr.GrdDns, 0, GridSize - 1)) {
    for (int32_t i = 0; i <= cells_; ++i) {
        for (int32_t j = 0; j <= cells_; ++j) {
            const std::size_t k = at(i, j);
            const TScreenPoint& p = s.Points[RenderGrid][i][j].S;
            const TScreenPoint& d = s.DefSetPoints[RenderGrid][i][j].S;
            m_.Surface[k] = {p.X, p.Y};
            m_.DefSet[k] = {d.X, d.Y};
        }
    }
    if (s.Options.Colors == Coloring::Parts)
        LookBySign(s);
    else
        LookByHeight(s);
    if (!edgesShown(s))
        for (int32_t i = 0; i < cells_; ++i)
            for (int32_t j = 0; j < cells_; ++j)
                m_.Looks[at(i, j)].Line = m_.Looks[at(i, j)].Fill;
}

void CellTable::LookBySign(const SceneState& s) {
    const bool bySign = s.Options.rr.ColDifVal;
    for (int32_t i = 0; i < cells_; ++i)
        for (int32_t j = 0; j < cells_; ++j) {
            const Extended z = s.Samples[RenderGrid][i][j].P.z;
            m_.Looks[at(i, j)] = {renderCellShown(s, i, j), signFillColor(bySign, z),
                                  signLineColor(bySign, z)};
        }
}

// A cell's colour reads its four corners.
void CellTable::LookByHeight(const SceneState& s) {
    const HeightColors colors(s, RenderGrid);
    for (int32_t i = 0; i < cells_; ++i)
        for (int32_t j = 0; j < cells_; ++j) {
            const Rgb fill = colors.OfCell(i, j);
            m_.Looks[at(i, j)] = {renderCellShown(s, i, j), fill, dimmed(fill, EdgeShade)};
        }
}
