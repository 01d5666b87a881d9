#include "render/RefreshTick.h"

#include "model/Frame.h"
#include "render/GraphPaint.h"

bool RefreshTick(SceneState& s, Canvas& canvas, const PaintProgress& progress, char separator) {
    if (s.NeedRotate)
        RebuildViewMatrix(s);
    if (!s.NeedRotate && !s.NeedRedraw)
        return false;
    PaintFrame(s, canvas, progress, separator);
    s.NeedRotate = false;
    s.NeedRedraw = false;
    return true;
}

void PaintFrame(SceneState& s, Canvas& canvas, const PaintProgress& progress, char separator) {
    PrepareFrame(s);
    GraphPaint(s, canvas, progress, separator);
}
