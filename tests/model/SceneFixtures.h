#pragma once

#include "model/SceneState.h"

#include <memory>

// A scene of the default graph size (568 x 298) looking along the start-up view, with a scale of
// 100 pixels per unit on every axis and the given projection. About 3 MB: always on the heap.
inline std::unique_ptr<SceneState> makeScene(bool perspective) {
    auto s = std::make_unique<SceneState>();
    s->GraphWidth = 568;
    s->GraphHeight = 298;
    s->Scale = Vector(100, 100, 100);
    s->Perspective = perspective;
    return s;
}

// A screen point no projection of these tests produces, to see whether a record was written.
inline TScreenPoint untouchedPoint() {
    return TScreenPoint{-12345, 54321, -7.25L};
}

inline bool samePoint(const TScreenPoint& a, const TScreenPoint& b) {
    return a.X == b.X && a.Y == b.Y && a.Depth == b.Depth;
}
