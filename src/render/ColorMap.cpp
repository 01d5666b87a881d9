#include "render/ColorMap.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Evenly spaced stops of the map; colours between two stops are blended linearly.
constexpr Rgb SequentialStops[] = {
    {68, 1, 84},    {72, 40, 120},  {62, 74, 137},  {49, 104, 142}, {38, 130, 142},
    {31, 158, 137}, {53, 183, 121}, {109, 205, 89}, {180, 222, 44}, {253, 231, 37},
};
// Evenly spaced in lightness from each end to the grey of the middle.
constexpr Rgb DivergingStops[] = {
    {59, 76, 192},   {111, 110, 200}, {151, 145, 208}, {187, 182, 215}, {221, 221, 221},
    {220, 176, 171}, {212, 130, 124}, {199, 82, 79},   {180, 4, 38},
};

uint8_t blend(uint8_t a, uint8_t b, double f) {
    return static_cast<uint8_t>(std::lround(a + (b - a) * f));
}

template <size_t N> Rgb along(const Rgb (&stops)[N], double t) {
    const double at = std::clamp(t, 0.0, 1.0) * double(N - 1);
    const size_t k = std::min(size_t(at), N - 2);
    const double f = at - double(k);
    const Rgb a = stops[k];
    const Rgb b = stops[k + 1];
    return {blend(a.R, b.R, f), blend(a.G, b.G, f), blend(a.B, b.B, f)};
}

} // namespace

Rgb sequentialColor(double t) {
    return along(SequentialStops, std::isnan(t) ? 0.0 : t);
}

Rgb divergingColor(double t) {
    return along(DivergingStops, std::isnan(t) ? 0.5 : (t + 1) / 2);
}

Rgb dimmed(Rgb c, double factor) {
    const double f = std::isnan(factor) ? 1.0 : std::clamp(factor, 0.0, 1.0);
    return {blend(0, c.R, f), blend(0, c.G, f), blend(0, c.B, f)};
}
