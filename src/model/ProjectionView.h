#pragma once

#include "Vecs/Vecs.h"

#include <cstdint>

// Everything the projection of a point reads from the scene, taken at one moment, in image
// pixels where it is a length.
struct ProjectionView {
    TVector Center;
    TVector Scale;
    TMatrix Matrix;
    Extended Zoom = 1;
    Extended ShiftX = 0;
    Extended ShiftY = 0;
    bool Perspective = true;
    // How far the eye stands in front of Center; the nearest depth a point may have in
    // perspective; the distance at which a point keeps its scale.
    Extended Eye = 0;
    Extended Near = 0;
    Extended Focal = 0;
    int32_t HalfWidth = 0;
    int32_t HalfHeight = 0;
    // The heights a sample is in range between.
    Extended Low = 0;
    Extended High = 0;
};

// A grid whose projection was put off, with the view and the density it was due for.
struct DeferredGrid {
    ProjectionView View;
    int32_t Density = 0;
};
