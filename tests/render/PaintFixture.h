#pragma once

// Small hand-made scenes for the painter tests: a parallel view straight along the model's y axis
// (x to the right, z up) of a 568 x 298 graph, 142 pixels per unit, Center at pixel (284, 149).
// Grids are filled by hand so each test shows exactly the cells and points it is about.

#include "iMenus/MenuItems.h"
#include "model/Frame.h"
#include "model/SceneState.h"
#include "render/GraphPaint.h"
#include "support/RecordingCanvas.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

constexpr int32_t CenterX = 284;
constexpr int32_t CenterY = 149;
constexpr int32_t PixelsPerUnit = 142;

// The scene state is a few megabytes: always on the heap.
inline std::unique_ptr<SceneState> MakeScene() {
    auto s = std::make_unique<SceneState>();
    s->Perspective = false;
    UpdateScale(*s);
    s->SideMenu.Selected = itemIndex(SideItem::Scale);
    s->ViewParts = ViewPartSet{};
    return s;
}

// A paint as the refresh makes it from grids that are projected already (here: by hand): the
// handles placed, the drawing list built, then the picture.
inline void PaintArranged(SceneState& s, Canvas& canvas, const PaintProgress& progress = {},
                          char separator = '.') {
    arrangeFrame(s);
    GraphPaint(s, canvas, progress, separator);
}

// Screen position of grid point (a, b) in the hand-made grids: 10 pixels apart, distinct.
inline TScreenPoint GridPixel(int32_t a, int32_t b, Extended depth = 0) {
    TScreenPoint p;
    p.X = 100 + 10 * a;
    p.Y = 200 - 10 * b;
    p.Depth = depth;
    return p;
}

inline CanvasPoint GridCanvasPixel(int32_t a, int32_t b) {
    const TScreenPoint p = GridPixel(a, b);
    return {p.X, p.Y};
}

// Grid g with n intervals: every point defined, in range, of value z, at GridPixel. The
// definition-set points are out of range unless a test puts them in.
inline void FillGrid(SceneState& s, int g, int32_t n, Extended z = 1) {
    gridOptions(s, g).GrdDns = n;
    for (int32_t a = 0; a <= n; ++a)
        for (int32_t b = 0; b <= n; ++b) {
            s.Samples[g][a][b] = {true, {Extended(a), Extended(b), z}};
            s.Points[g][a][b] = {true, GridPixel(a, b)};
            s.DefSetPoints[g][a][b] = {false, GridPixel(a, b, 0)};
        }
}

inline bool SamePoint(CanvasPoint a, CanvasPoint b) {
    return a.X == b.X && a.Y == b.Y;
}

inline std::string DescribeColor(Rgb c) {
    return "(" + std::to_string(c.R) + "," + std::to_string(c.G) + "," + std::to_string(c.B) + ")";
}

// A record as a short tag: the operation with the settings that show in the picture.
inline std::string Tag(const CanvasRecord& r) {
    switch (r.Kind) {
    case CanvasOp::Line:
        return "Line " + DescribeColor(r.Pen) + "/" + std::to_string(r.PenWidth);
    case CanvasOp::Polygon:
        return "Polygon " + DescribeColor(r.Pen) + " on " + DescribeColor(r.Brush);
    case CanvasOp::FillRect:
        return "FillRect " + DescribeColor(r.Brush);
    case CanvasOp::TextOut:
        return "TextOut " + DescribeColor(r.Font) + " on " + DescribeColor(r.Brush);
    default:
        return canvasOpName(r.Kind);
    }
}

// The records as runs of equal tags, in drawing order: the layers of a picture.
using Runs = std::vector<std::pair<std::string, int>>;

inline Runs RunsOf(const std::vector<CanvasRecord>& records) {
    Runs runs;
    for (const CanvasRecord& r : records) {
        const std::string tag = Tag(r);
        if (!runs.empty() && runs.back().first == tag)
            ++runs.back().second;
        else
            runs.push_back({tag, 1});
    }
    return runs;
}

inline std::string DescribeRuns(const Runs& runs) {
    std::string out;
    for (const auto& [tag, count] : runs)
        out += "  " + tag + " x" + std::to_string(count) + "\n";
    return out;
}
