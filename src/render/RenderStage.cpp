#include "render/RenderStage.h"

#include "render/CellTable.h"
#include "render/PaintColors.h"

#include <cstdint>
#include <vector>

namespace {

void paintAxisSegment(Canvas& canvas, const TScreenPoint (&ticks)[10][3], const TOrdPoint& e) {
    const TScreenPoint& from = ticks[e.I - 1][e.J];
    const TScreenPoint& to = ticks[e.I][e.J];
    canvas.MoveTo(from.X, from.Y);
    canvas.LineTo(to.X, to.Y);
}

void paintCell(const CellTable& cells, Canvas& canvas, const TOrdPoint& e,
               std::vector<CanvasPoint>& corners) {
    if (!cells.Holds(e.I, e.J))
        return;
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
