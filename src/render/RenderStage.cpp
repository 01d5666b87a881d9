#include "render/RenderStage.h"

#include "model/DrawingList.h"
#include "model/Projection.h"
#include "model/Sampling.h"
#include "render/PaintColors.h"

#include <vector>

namespace {

constexpr int Render = 0; // grid index of the render grid

std::vector<CanvasPoint> cellCorners(const TProjPoint (&grid)[GridSize][GridSize], int32_t i,
                                     int32_t j) {
    const TScreenPoint corners[4] = {grid[i][j].S, grid[i + 1][j].S, grid[i + 1][j + 1].S,
                                     grid[i][j + 1].S};
    std::vector<CanvasPoint> points;
    for (const TScreenPoint& p : corners)
        points.push_back({p.X, p.Y});
    return points;
}

void paintAxisSegment(Canvas& canvas, const TScreenPoint (&ticks)[10][3], const TOrdPoint& e) {
    const TScreenPoint& from = ticks[e.I - 1][e.J];
    const TScreenPoint& to = ticks[e.I][e.J];
    canvas.MoveTo(from.X, from.Y);
    canvas.LineTo(to.X, to.Y);
}

// A cell is shown by the sign of its first corner only, so a definition-set cell goes together
// with the surface cell above it.
void paintCell(const SceneState& s, Canvas& canvas, const TOrdPoint& e) {
    const Extended z = s.Samples[Render][e.I][e.J].P.z;
    if (!PassesSignFilter(z, s.rrShwNegVal, s.rrShwPosVal))
        return;
    if (e.Kind == okDefSet) {
        canvas.SetPenColor(paintcolors::DefSetLine);
        canvas.SetBrushColor(paintcolors::DefSetFill);
        canvas.Polygon(cellCorners(s.DefSetPoints[Render], e.I, e.J));
    } else {
        canvas.SetBrushColor(SignFillColor(s.rrColDifVal, z));
        canvas.SetPenColor(SignLineColor(s.rrColDifVal, z));
        canvas.Polygon(cellCorners(s.Points[Render], e.I, e.J));
    }
}

// Axis segments ignore the sign options: they are drawn whatever the surface shows.
void paintEntry(const SceneState& s, Canvas& canvas, const TOrdPoint& e) {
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
        paintCell(s, canvas, e);
        break;
    }
}

} // namespace

void RenderStage(SceneState& s, Canvas& canvas, const PaintProgress& progress) {
    if (s.RenderGridStale) {
        SampleRenderGrid(s);
        ProjectAll(s);
        s.RenderGridStale = false;
    }
    BuildOrdPoints(s);
    ReportProgress(s, progress, 0);
    for (int32_t k = s.OrdLast; k >= 0; --k) {
        // Counted for every entry, drawn or not; a single entry has no fraction to show.
        if (s.OrdLast > 0)
            if (const auto position = ProgressPosition(k, s.OrdLast))
                ReportProgress(s, progress, *position);
        paintEntry(s, canvas, s.OrdPoints[size_t(k)]);
    }
}
