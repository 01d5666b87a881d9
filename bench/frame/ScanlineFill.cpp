#include "ScanlineFill.h"

#include "model/SignFilter.h"
#include "render/PaintColors.h"

#include <algorithm>
#include <cmath>

namespace {

QRgb toQRgb(Rgb c) {
    return qRgb(c.R, c.G, c.B);
}

CanvasPoint screen(const TProjPoint& p) {
    return {p.S.X, p.S.Y};
}

// The corners in the order the render stage hands them to the canvas.
ScanlineQuad quadOf(const GridPair<TProjPoint, GridSize>::Plane& grid, int32_t i, int32_t j,
                    QRgb fill) {
    return {{screen(grid[i][j]), screen(grid[i + 1][j]), screen(grid[i + 1][j + 1]),
             screen(grid[i][j + 1])},
            fill};
}

// The left and right ends of the quad on row y; empty (left > right) when the row misses it.
std::pair<double, double> rowSpan(const ScanlineQuad& q, int32_t y) {
    double left = HUGE_VAL;
    double right = -HUGE_VAL;
    for (int e = 0; e < 4; ++e) {
        const CanvasPoint a = q.Corners[e];
        const CanvasPoint b = q.Corners[(e + 1) % 4];
        if (y < std::min(a.Y, b.Y) || y > std::max(a.Y, b.Y))
            continue;
        if (a.Y == b.Y) {
            left = std::min({left, double(a.X), double(b.X)});
            right = std::max({right, double(a.X), double(b.X)});
            continue;
        }
        const double x = a.X + double(y - a.Y) * (b.X - a.X) / double(b.Y - a.Y);
        left = std::min(left, x);
        right = std::max(right, x);
    }
    return {left, right};
}

void fillQuad(const ScanlineQuad& q, QImage& image) {
    const auto [top, bottom] =
        std::minmax({q.Corners[0].Y, q.Corners[1].Y, q.Corners[2].Y, q.Corners[3].Y});
    const int32_t last = std::min(bottom, image.height() - 1);
    for (int32_t y = std::max(top, 0); y <= last; ++y) {
        const auto [left, right] = rowSpan(q, y);
        const auto from = int32_t(std::max(std::ceil(left), 0.0));
        const auto to = int32_t(std::min(std::floor(right), double(image.width() - 1)));
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(row + std::min(from, to + 1), row + to + 1, q.Fill);
    }
}

} // namespace

std::vector<ScanlineQuad> renderQuads(const SceneState& s) {
    std::vector<ScanlineQuad> quads;
    const auto& samples = s.Samples[RenderGrid];
    const bool bySign = s.Options.rr.ColDifVal;
    for (int32_t k = s.OrdLast; k >= 0; --k) {
        const TOrdPoint& e = s.OrdPoints[size_t(k)];
        if (e.Kind != OrdKind::okSurface && e.Kind != OrdKind::okDefSet)
            continue;
        if (!renderCellShown(s, e.I, e.J))
            continue;
        const Extended z = samples[e.I][e.J].P.z;
        if (e.Kind == OrdKind::okDefSet)
            quads.push_back(
                quadOf(s.DefSetPoints[RenderGrid], e.I, e.J, toQRgb(paintcolors::DefSetFill)));
        else
            quads.push_back(
                quadOf(s.Points[RenderGrid], e.I, e.J, toQRgb(signFillColor(bySign, z))));
    }
    return quads;
}

void scanlineFill(const std::vector<ScanlineQuad>& quads, QImage& image) {
    image.fill(Qt::white);
    for (const ScanlineQuad& q : quads)
        fillQuad(q, image);
}
