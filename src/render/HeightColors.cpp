#include "render/HeightColors.h"

#include "render/ColorMap.h"

#include <algorithm>
#include <cmath>

namespace {

// The share of a cell's colour that it keeps facing away from the light, so that no part of the
// surface turns black.
constexpr double Ambient = 0.3;

struct Direction {
    double X, Y, Z;
};

constexpr Direction Light{-1 / 2.449489742783178, 1 / 2.449489742783178, 2 / 2.449489742783178};

// A sample in coordinates where the definition set spans -1..1 along each axis.
Direction inCube(const SceneState& s, int grid, int32_t i, int32_t j) {
    const TVector& p = s.Samples[grid][i][j].P;
    return {double((p.x - s.Center.x) / s.Radius.x), double((p.y - s.Center.y) / s.Radius.y),
            double((p.z - s.Center.z) / s.Radius.z)};
}

Direction minus(Direction a, Direction b) {
    return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}

} // namespace

HeightColors::HeightColors(const SceneState& s, int grid)
    : s_(s), grid_(grid), coloring_(s.Options.Colors) {
    const double a = double(s.Center.z - s.Radius.z);
    const double b = double(s.Center.z + s.Radius.z);
    low_ = std::min(a, b);
    high_ = std::max(a, b);
}

Rgb HeightColors::Of(Extended z) const {
    const double v = double(z);
    if (coloring_ == Coloring::Diverging) {
        const double reach = High();
        return divergingColor(reach > 0 ? v / reach : 0);
    }
    const double span = high_ - low_;
    return sequentialColor(span > 0 ? (v - low_) / span : 0.5);
}

double HeightColors::Low() const {
    return coloring_ == Coloring::Diverging ? -High() : low_;
}

double HeightColors::High() const {
    return coloring_ == Coloring::Diverging ? std::max(std::fabs(low_), std::fabs(high_)) : high_;
}

Rgb HeightColors::OfCell(int32_t i, int32_t j) const {
    const auto& g = s_.Samples[grid_];
    const Extended mean =
        (g[i][j].P.z + g[i + 1][j].P.z + g[i + 1][j + 1].P.z + g[i][j + 1].P.z) / 4;
    const Rgb color = Of(std::isfinite(double(mean)) ? mean : g[i][j].P.z);
    if (coloring_ != Coloring::Shaded)
        return color;
    const double lit = std::max(lightCosine(s_, grid_, i, j), 0.0);
    return dimmed(color, Ambient + (1 - Ambient) * lit);
}

double lightCosine(const SceneState& s, int grid, int32_t i, int32_t j) {
    // The cross product of the cell's diagonals is normal to the cell, also when it is not flat.
    const Direction d1 = minus(inCube(s, grid, i + 1, j + 1), inCube(s, grid, i, j));
    const Direction d2 = minus(inCube(s, grid, i, j + 1), inCube(s, grid, i + 1, j));
    Direction n{d1.Y * d2.Z - d1.Z * d2.Y, d1.Z * d2.X - d1.X * d2.Z, d1.X * d2.Y - d1.Y * d2.X};
    const double length = std::sqrt(n.X * n.X + n.Y * n.Y + n.Z * n.Z);
    if (!(length > 0) || !std::isfinite(length))
        return Light.Z;
    if (n.Z < 0)
        n = {-n.X, -n.Y, -n.Z};
    return (n.X * Light.X + n.Y * Light.Y + n.Z * Light.Z) / length;
}
