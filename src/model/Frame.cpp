#include "model/Frame.h"

#include "model/DrawingList.h"
#include "model/ImagePixels.h"
#include "model/PictureZoom.h"
#include "model/Projection.h"
#include "model/Sampling.h"

namespace {

void sampleStaleGrid(SceneState& s) {
    if (s.DrawMode == DrawingMode::Render && s.RenderGridStale) {
        SampleRenderGrid(s);
        s.RenderGridStale = false;
    } else if (s.DrawMode == DrawingMode::Wireframe && s.WireGridStale) {
        SampleWireGrid(s);
        s.WireGridStale = false;
    }
}

void projectHandles(SceneState& s, bool withEnds) {
    const TVector& c = s.Center;
    ProjectPoint(s, s.BaseCenter, c.x, c.y, c.z);
    if (!withEnds)
        return;
    TScreenPoint* ends[3] = {&s.BaseEndX, &s.BaseEndY, &s.BaseEndZ};
    for (int32_t axis = 0; axis < 3; ++axis) {
        const TVector e = baseAxisEnd(s, axis);
        ProjectPoint(s, *ends[axis], e.x, e.y, e.z);
    }
}

} // namespace

bool paintsSurface(const SceneState& s) {
    return selectedSideItem(s) != SideItem::About && !s.Eq.Error &&
           s.ViewParts.Has(ViewPart::Surface) && s.DrawMode != DrawingMode::None;
}

void prepareFrame(SceneState& s) {
    const bool surface = paintsSurface(s);
    if (surface)
        sampleStaleGrid(s);
    if (s.KeepFitted)
        fitZoom(s);
    ProjectAll(s);
    arrangeFrame(s);
}

void arrangeFrame(SceneState& s) {
    // The About page owns the image until another item is chosen.
    if (selectedSideItem(s) == SideItem::About)
        return;
    placeBaseHandles(s);
    if (paintsSurface(s) && s.DrawMode == DrawingMode::Render)
        BuildOrdPoints(s);
}

TVector baseAxisEnd(const SceneState& s, int32_t axis) {
    // 10*BaseSize is a whole number of logical pixels; only the division is done in extended
    // precision. The base is a handle, so it keeps its size on screen whatever the zoom.
    const Extended length = imageLength(s, 10 * s.BaseSize) / s.Zoom;
    TVector end = s.Center;
    if (axis == 0)
        end.x = s.Center.x + length / s.Scale.x;
    else if (axis == 1)
        end.y = s.Center.y + length / s.Scale.y;
    else
        end.z = s.Center.z + length / s.Scale.z;
    return end;
}

// The handles move with every paint, drawn or not, so the mouse always grabs what it sees. They
// are placed first with the base size left by the last paint or mouse event: where the base is
// not drawn on top (sorted into the render list, or not drawn) that is where they stay. A cross
// drawn on top takes the size of the drawing mode, and the base is then placed with it; with
// size 0 it is a dot at Center, and its ends stay where they were.
void placeBaseHandles(SceneState& s) {
    projectHandles(s, true);
    const bool crossesOnTop = s.DrawMode != DrawingMode::Render || s.Options.BasAllVis;
    if (!crossesOnTop)
        return;
    if (s.ViewParts.Has(ViewPart::Origin) || s.ViewParts.Has(ViewPart::Base))
        s.BaseSize = currentBaseSize(s);
    if (s.ViewParts.Has(ViewPart::Base))
        projectHandles(s, s.BaseSize != 0);
}
