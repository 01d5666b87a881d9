#include "render/RefreshTick.h"

#include "model/Frame.h"
#include "render/GraphPaint.h"

bool refreshTick(SceneState& s, Canvas& canvas, const PaintProgress& progress, char separator) {
    if (s.NeedRotate)
        rebuildViewMatrix(s);
    if (!s.NeedRotate && !s.NeedRedraw)
        return false;
    paintFrame(s, canvas, progress, separator);
    s.NeedRotate = false;
    s.NeedRedraw = false;
    return true;
}

void paintFrame(SceneState& s, Canvas& canvas, const PaintProgress& progress, char separator) {
    prepareFrame(s);
    GraphPaint(s, canvas, progress, separator);
}
