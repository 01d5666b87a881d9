#pragma once

#include "model/SceneState.h"
#include "surface/Canvas.h"

// A corner of a box centred at Center, as the signs of its offsets along x, y and z (+1 or -1).
struct BoxCorner {
    int X;
    int Y;
    int Z;
};

// Projects box corners for one paint. A corner that cannot be projected takes the screen
// position of the last one that could, so a box partly behind the eye keeps its other edges.
// Before any corner succeeded that position is the image centre, where Center is drawn.
class BoxProjector {
public:
    explicit BoxProjector(const SceneState& s);
    [[nodiscard]] CanvasPoint Project(const TVector& half, BoxCorner corner);

private:
    const SceneState& s_;
    TScreenPoint last_;
};

// Half-extents of the scaling box: the ratio of Radius to the radius at the start of the drag,
// squeezed by an arctangent into 0.03..0.81 of Radius (0.3505 of it at a ratio of 1).
[[nodiscard]] TVector scalingBoxHalf(const SceneState& s);

// The scaling box: six loops, one per face, so every edge is drawn twice.
void paintScalingBox(const SceneState& s, Canvas& canvas, BoxProjector& corners);

// The box of the definition set: top loop, bottom loop, four vertical edges.
void paintRangeBox(const SceneState& s, Canvas& canvas, BoxProjector& corners);

// The eight corner labels of the range box: the coordinates at (+,+,+) and (-,-,-), the signs
// elsewhere, opaque on white. Numbers use the given decimal separator.
void paintRangeBoxLabels(const SceneState& s, Canvas& canvas, BoxProjector& corners,
                         char separator);
