#include "render/RenderStage.h"

#include "render/PaintColors.h"

#include <vector>

namespace {

// The corners of cell (i, j) in drawing order, written over the four points of a list kept for
// the whole stage, so that a cell costs no allocation.
const std::vector<CanvasPoint>& cellCorners(std::vector<CanvasPoint>& corners,
                                            const TProjPoint (&grid)[GridSize][GridSize], int32_t i,
                                            int32_t j) {
    const TScreenPoint* order[4] = {&grid[i][j].S, &grid[i + 1][j].S, &grid[i + 1][j + 1].S,
                                    &grid[i][j + 1].S};
    corners.resize(4);
    for (int k = 0; k < 4; ++k)
        corners[size_t(k)] = {order[k]->X, order[k]->Y};
    return corners;
}

void paintAxisSegment(Canvas& canvas, const TScreenPoint (&ticks)[10][3], const TOrdPoint& e) {
    const TScreenPoint& from = ticks[e.I - 1][e.J];
    const TScreenPoint& to = ticks[e.I][e.J];
    canvas.MoveTo(from.X, from.Y);
    canvas.LineTo(to.X, to.Y);
}

// A cell is shown by the sign of its first corner only, so a definition-set cell goes together
// with the surface cell above it.
void paintCell(const SceneState& s, Canvas& canvas, const TOrdPoint& e,
               std::vector<CanvasPoint>& corners) {
    const Extended z = s.Samples[RenderGrid][e.I][e.J].P.z;
    if (!PassesSignFilter(z, s.Options.rr.ShwNegVal, s.Options.rr.ShwPosVal))
        return;
    if (e.Kind == okDefSet) {
        canvas.SetPenColor(paintcolors::DefSetLine);
        canvas.SetBrushColor(paintcolors::DefSetFill);
        canvas.Polygon(cellCorners(corners, s.DefSetPoints[RenderGrid], e.I, e.J));
    } else {
        canvas.SetBrushColor(SignFillColor(s.Options.rr.ColDifVal, z));
        canvas.SetPenColor(SignLineColor(s.Options.rr.ColDifVal, z));
        canvas.Polygon(cellCorners(corners, s.Points[RenderGrid], e.I, e.J));
    }
}

// Axis segments ignore the sign options: they are drawn whatever the surface shows.
void paintEntry(const SceneState& s, Canvas& canvas, const TOrdPoint& e,
                std::vector<CanvasPoint>& corners) {
    switch (e.Kind) {
    case okCenterAxis:
        canvas.SetPenColor(paintcolors::Axis[e.J]);
        paintAxisSegment(canvas, s.AxisTicks, e);
        break;
    case okOriginAxis:
        canvas.SetPenColor(paintcolors::OriginAxis);
        paintAxisSegment(canvas, s.OriginTicks, e);
        break;
    case okDefSet:
    case okSurface:
        paintCell(s, canvas, e, corners);
        break;
    }
}

} // namespace

void RenderStage(const SceneState& s, Canvas& canvas, const PaintProgress& progress) {
    ReportProgress(s, progress, 0);
    // Counted over every entry, drawn or not; a single entry has no fraction to show, and without
    // a bar to move the steps need not be worked out at all.
    const bool reporting = s.ShwPrg && progress && s.OrdLast > 0;
    const std::vector<ProgressStepAt> steps =
        reporting ? ProgressSteps(s.OrdLast) : std::vector<ProgressStepAt>();
    auto step = steps.begin();
    std::vector<CanvasPoint> corners(4);
    for (int32_t k = s.OrdLast; k >= 0; --k) {
        if (step != steps.end() && step->K == k)
            ReportProgress(s, progress, (step++)->Position);
        paintEntry(s, canvas, s.OrdPoints[size_t(k)], corners);
    }
}
