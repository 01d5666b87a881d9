#pragma once

// What must hold of the scene whatever the user did: the option values within the ranges their
// fields allow, a definition set with extent along every axis, and a drawing list whose entries
// all point into the grids (a cell reaches one point further along each axis) and the axis
// crosses. Shared by the model's and the window's hostile-input tests.

#include "model/OrdPoint.h"
#include "model/SceneState.h"

#include <string>

// The first broken invariant, described for a failure message; empty when all hold.
inline std::string BrokenSceneInvariant(const SceneState& s) {
    for (int g = 0; g < 2; ++g)
        if (gridDensity(s, g) < MinGridDensity || gridDensity(s, g) > MaxGridDensity)
            return "density of grid " + std::to_string(g) + " is " +
                   std::to_string(gridDensity(s, g));
    if (s.Options.rr.BaseSize < 0 || s.Options.rr.BaseSize > MaxBaseSize)
        return "render base size is " + std::to_string(s.Options.rr.BaseSize);
    if (s.Options.wf.BaseSize < 0 || s.Options.wf.BaseSize > MaxBaseSize)
        return "wireframe base size is " + std::to_string(s.Options.wf.BaseSize);
    if (s.Radius.x == 0 || s.Radius.y == 0 || s.Radius.z == 0)
        return "a radius component is 0";
    if (s.OrdLast < -1 || s.OrdLast >= static_cast<int32_t>(s.OrdPoints.size()))
        return "OrdLast " + std::to_string(s.OrdLast) + " with " +
               std::to_string(s.OrdPoints.size()) + " entries";
    for (int32_t k = 0; k <= s.OrdLast; ++k) {
        const TOrdPoint& e = s.OrdPoints[static_cast<size_t>(k)];
        const bool cell = e.Kind == OrdKind::okSurface || e.Kind == OrdKind::okDefSet;
        const bool inBounds = cell
                                  ? e.I >= 0 && e.J >= 0 && e.I + 1 < GridSize && e.J + 1 < GridSize
                                  : e.I >= 1 && e.I <= MaxBaseSize && e.J >= 0 && e.J < 3;
        if (!inBounds || e.Kind > OrdKind::okOriginAxis || e.Rank > 250)
            return "drawing-list entry " + std::to_string(k) + " (kind " +
                   std::to_string(static_cast<int>(e.Kind)) + ", " + std::to_string(e.I) + ", " +
                   std::to_string(e.J) + ", rank " + std::to_string(e.Rank) + ") out of bounds";
    }
    return {};
}
