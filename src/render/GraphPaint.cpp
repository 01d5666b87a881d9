#include "render/GraphPaint.h"

#include "iMenus/MenuItems.h"
#include "model/Projection.h"
#include "render/BaseOrigin.h"
#include "render/Boxes.h"
#include "render/RenderStage.h"
#include "render/WireframeStage.h"

namespace {

// The handles use the BaseSize left by the last base or origin paint or mouse handler; it is not
// derived again here, so in render mode with the axes in the list they keep the older size.
void placeBaseHandles(SceneState& s) {
    const TVector& c = s.Center;
    ProjectPoint(s, s.BaseCenter, c.x, c.y, c.z);
    TScreenPoint* ends[3] = {&s.BaseEndX, &s.BaseEndY, &s.BaseEndZ};
    for (int32_t axis = 0; axis < 3; ++axis) {
        const TVector e = BaseAxisEnd(s, axis);
        ProjectPoint(s, *ends[axis], e.x, e.y, e.z);
    }
}

bool has(const SceneState& s, ViewPart part) {
    return (s.ViewParts & part) != 0;
}

} // namespace

void GraphPaint(SceneState& s, Canvas& canvas, const PaintProgress& progress, char separator) {
    // The About page owns the image until another item is chosen.
    if (s.SideMenu.Selected == smAbout)
        return;
    GraphClear(canvas);
    // The handles move with every paint, drawn or not, so the mouse always grabs what it sees.
    placeBaseHandles(s);
    // No surface, and no progress, while the equation has an error.
    if (!s.Eq.Error) {
        if (has(s, vpSurface) && s.DrawMode == dmRender)
            RenderStage(s, canvas, progress);
        // Also when render mode did not paint, so the bar never stays half-way.
        ReportProgress(s, progress, 100);
        if (has(s, vpSurface) && s.DrawMode == dmWireframe)
            WireframeStage(s, canvas);
    }
    // The boxes and labels of one paint share the fallback position of a failed projection.
    BoxProjector corners(s);
    // Later steps paint over earlier ones: this order is the stacking order of the picture.
    if (has(s, vpScaleBox))
        PaintScalingBox(s, canvas, corners);
    // Also with no surface at all, so a drag still shows the definition set.
    if (s.DrawMode != dmRender && s.wfShwRngBox) {
        PaintRangeBox(s, canvas, corners);
        PaintRangeBoxLabels(s, canvas, corners, separator);
    }
    // The crosses lie on top of the surface, except in render mode when they are sorted
    // into the drawing list.
    const bool crossesOnTop = s.DrawMode != dmRender || s.BasAllVis;
    if (has(s, vpOrigin) && crossesOnTop)
        OriginPaint(s, canvas);
    if (has(s, vpBase) && crossesOnTop)
        BasePaint(s, canvas);
    canvas.SetBrushColor(colors::White);
}
