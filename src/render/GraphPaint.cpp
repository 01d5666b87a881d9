#include "render/GraphPaint.h"

#include "model/Frame.h"
#include "render/AxisNumbers.h"
#include "render/BaseOrigin.h"
#include "render/Boxes.h"
#include "render/ColorBar.h"
#include "render/RenderStage.h"
#include "render/Title.h"
#include "render/WireframeStage.h"

#include <utility>
#include <vector>

void GraphPaint(const SceneState& s, Canvas& canvas, const PaintProgress& progress,
                char separator) {
    if (selectedSideItem(s) == SideItem::About)
        return;
    GraphClear(canvas);
    // No surface, and no progress, while the equation has an error.
    if (!s.Eq.Error) {
        const bool surface = paintsSurface(s);
        if (surface && s.DrawMode == DrawingMode::Render)
            renderStage(s, canvas, progress);
        // Also when render mode did not paint, so the bar never stays half-way.
        reportProgress(s, progress, 100);
        if (surface && s.DrawMode == DrawingMode::Wireframe)
            wireframeStage(s, canvas);
    }
    // The boxes and labels of one paint share the fallback position of a failed projection.
    BoxProjector corners(s);
    // Later steps paint over earlier ones: this order is the stacking order of the picture.
    if (s.ViewParts.Has(ViewPart::ScaleBox))
        paintScalingBox(s, canvas, corners);
    // Also with no surface at all, so a drag still shows the definition set.
    if (s.DrawMode != DrawingMode::Render && s.Options.wfShwRngBox) {
        paintRangeBox(s, canvas, corners);
        // The axis numbers tell the coordinates better, and the corners' labels would cover them.
        if (!s.Options.AxisNumbers)
            paintRangeBoxLabels(s, canvas, corners, separator);
    }
    // The crosses lie on top of the surface, except in render mode when they are sorted
    // into the drawing list.
    const bool crossesOnTop = s.DrawMode != DrawingMode::Render || s.Options.BasAllVis;
    if (s.ViewParts.Has(ViewPart::Origin) && crossesOnTop)
        OriginPaint(s, canvas);
    if (s.ViewParts.Has(ViewPart::Base) && crossesOnTop)
        BasePaint(s, canvas);
    // The texts last, each placed clear of those before it.
    std::vector<LabelBox> taken;
    if (const auto bar = paintColorBar(s, canvas, separator))
        taken.push_back(*bar);
    if (const auto title = paintTitle(s, canvas))
        taken.push_back(*title);
    if (s.Options.AxisNumbers && !s.Eq.Error)
        paintAxisNumbers(s, canvas, corners, std::move(taken), separator);
    canvas.SetBrushColor(colors::White);
    canvas.Flush();
}
