#include "render/RenderStage.h"

#include "model/SignFilter.h"
#include "render/ColorMap.h"
#include "render/HeightColors.h"
#include "render/PaintColors.h"

#include <algorithm>
#include <cstdint>
#include <vector>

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

// What a cell needs from its grid points, gathered once per frame in grid order: the list is
// painted by depth, which visits the cells in no order the memory likes, and the samples and
// projected points are large; these are small.
struct CellLook {
    bool Shown = false;
    Rgb Fill;
    Rgb Line;
};

class CellTable {
public:
    // The whole grid, whatever the density the list was built with.
    explicit CellTable(const SceneState& s) {
        const size_t points = size_t(size_) * size_t(size_);
        surface_.resize(points);
        defSet_.resize(points);
        looks_.resize(points);
        for (int32_t i = 0; i < size_; ++i) {
            for (int32_t j = 0; j < size_; ++j) {
                const size_t k = at(i, j);
                const TScreenPoint& p = s.Points[RenderGrid][i][j].S;
                const TScreenPoint& d = s.DefSetPoints[RenderGrid][i][j].S;
                surface_[k] = {p.X, p.Y};
                defSet_[k] = {d.X, d.Y};
            }
        }
        if (s.Options.Colors == Coloring::Parts)
            LookBySign(s);
        else
            LookByHeight(s);
        if (!edgesShown(s))
            for (CellLook& look : looks_)
                look.Line = look.Fill;
    }

    const CellLook& Look(int32_t i, int32_t j) const { return looks_[at(i, j)]; }

    // The corners of cell (i, j) in drawing order, written over the four points of a list kept
    // for the whole stage, so that a cell costs no allocation.
    const std::vector<CanvasPoint>& Corners(std::vector<CanvasPoint>& corners, bool defSet,
                                            int32_t i, int32_t j) const {
        const std::vector<CanvasPoint>& grid = defSet ? defSet_ : surface_;
        corners.resize(4);
        corners[0] = grid[at(i, j)];
        corners[1] = grid[at(i + 1, j)];
        corners[2] = grid[at(i + 1, j + 1)];
        corners[3] = grid[at(i, j + 1)];
        return corners;
    }

private:
    void LookBySign(const SceneState& s) {
        const bool bySign = s.Options.rr.ColDifVal;
        for (int32_t i = 0; i < size_; ++i)
            for (int32_t j = 0; j < size_; ++j) {
                const Extended z = s.Samples[RenderGrid][i][j].P.z;
                looks_[at(i, j)] = {renderCellShown(s, i, j), signFillColor(bySign, z),
                                    signLineColor(bySign, z)};
            }
    }

    // Only the cells of the grid in use: a cell's colour reads its four corners.
    void LookByHeight(const SceneState& s) {
        const HeightColors colors(s, RenderGrid);
        const int32_t n = s.Options.rr.GrdDns;
        for (int32_t i = 0; i < n; ++i)
            for (int32_t j = 0; j < n; ++j) {
                const Rgb fill = colors.OfCell(i, j);
                looks_[at(i, j)] = {renderCellShown(s, i, j), fill, dimmed(fill, EdgeShade)};
            }
    }

    static size_t at(int32_t i, int32_t j) { return size_t(i) * size_t(size_) + size_t(j); }

    static constexpr int32_t size_ = GridSize;
    std::vector<CanvasPoint> surface_;
    std::vector<CanvasPoint> defSet_;
    std::vector<CellLook> looks_;
};

void paintAxisSegment(Canvas& canvas, const TScreenPoint (&ticks)[10][3], const TOrdPoint& e) {
    const TScreenPoint& from = ticks[e.I - 1][e.J];
    const TScreenPoint& to = ticks[e.I][e.J];
    canvas.MoveTo(from.X, from.Y);
    canvas.LineTo(to.X, to.Y);
}

void paintCell(const CellTable& cells, Canvas& canvas, const TOrdPoint& e,
               std::vector<CanvasPoint>& corners) {
    const CellLook& look = cells.Look(e.I, e.J);
    if (!look.Shown)
        return;
    if (e.Kind == OrdKind::okDefSet) {
        canvas.SetPenColor(paintcolors::DefSetLine);
        canvas.SetBrushColor(paintcolors::DefSetFill);
        canvas.Polygon(cells.Corners(corners, true, e.I, e.J));
    } else {
        canvas.SetBrushColor(look.Fill);
        canvas.SetPenColor(look.Line);
        canvas.Polygon(cells.Corners(corners, false, e.I, e.J));
    }
}

// Axis segments ignore the sign options: they are drawn whatever the surface shows.
void paintEntry(const SceneState& s, const CellTable& cells, Canvas& canvas, const TOrdPoint& e,
                std::vector<CanvasPoint>& corners) {
    switch (e.Kind) {
    case OrdKind::okCenterAxis:
        canvas.SetPenColor(paintcolors::Axis[e.J]);
        paintAxisSegment(canvas, s.AxisTicks, e);
        break;
    case OrdKind::okOriginAxis:
        canvas.SetPenColor(paintcolors::OriginAxis);
        paintAxisSegment(canvas, s.OriginTicks, e);
        break;
    case OrdKind::okDefSet:
    case OrdKind::okSurface:
        paintCell(cells, canvas, e, corners);
        break;
    }
}

} // namespace

void renderStage(const SceneState& s, Canvas& canvas, const PaintProgress& progress) {
    reportProgress(s, progress, 0);
    // Counted over every entry, drawn or not; a single entry has no fraction to show, and without
    // a bar to move the steps need not be worked out at all.
    const bool reporting = s.Options.ShwPrg && progress && s.OrdLast > 0;
    const std::vector<ProgressStepAt> steps =
        reporting ? progressSteps(s.OrdLast) : std::vector<ProgressStepAt>();
    auto step = steps.begin();
    std::vector<CanvasPoint> corners(4);
    const CellTable cells(s);
    for (int32_t k = s.OrdLast; k >= 0; --k) {
        if (step != steps.end() && step->K == k)
            reportProgress(s, progress, (step++)->Position);
        paintEntry(s, cells, canvas, s.OrdPoints[size_t(k)], corners);
    }
}
