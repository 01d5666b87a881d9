#pragma once

#include "expr/Extended.h"
#include "surface/Rgb.h"

#include <cstdint>

// The colours of the graph, shared by the stages of the painter.
namespace paintcolors {
constexpr Rgb PositiveFill{127, 127, 255};
constexpr Rgb NegativeFill{255, 127, 127};
constexpr Rgb DefSetFill{159, 207, 159};
// Definition-set outlines and lines; the scaling box uses the same green.
constexpr Rgb DefSetLine{127, 175, 127};
constexpr Rgb ScaleBox = DefSetLine;
constexpr Rgb RangeBox = colors::Grey;
constexpr Rgb LabelText = colors::Grey;
constexpr Rgb OriginAxis = colors::Grey;
// Axis colours by axis index 0 x, 1 y, 2 z: the axes sorted into the render list, and the wide
// band of a selected base axis.
constexpr Rgb Axis[3] = {{255, 0, 0}, {0, 175, 0}, {0, 0, 255}};
// The thin middle line of an unselected base axis.
constexpr Rgb BaseThinLine[3] = {{175, 63, 63}, {63, 175, 63}, {63, 63, 175}};
} // namespace paintcolors

// Outline and line colour of the surface: blue above 0, red below, black at 0 or when colouring
// by sign is off.
[[nodiscard]] inline Rgb signLineColor(bool bySign, Extended z) {
    if (bySign && z > 0)
        return colors::Blue;
    if (bySign && z < 0)
        return colors::Red;
    return colors::Black;
}

// Fill colour of a surface cell: light blue above 0, light red below, grey at 0, silver when
// colouring by sign is off.
[[nodiscard]] inline Rgb signFillColor(bool bySign, Extended z) {
    if (!bySign)
        return colors::Silver;
    if (z > 0)
        return paintcolors::PositiveFill;
    if (z < 0)
        return paintcolors::NegativeFill;
    return colors::Grey;
}
