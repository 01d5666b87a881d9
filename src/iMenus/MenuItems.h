#pragma once

#include <cstdint>

// Items of the left strip, in the order they are added at start-up: the mouse modes and the
// about page.
enum class SideItem : int32_t { Render = 0, Scale = 1, Center = 2, About = 3 };

// Items of the right strip, in the order they are added: the three axis-aligned views, then a
// three-quarter view from above and in front.
enum class PresetView : int32_t { XY = 0, YZ = 1, XZ = 2, Oblique = 3 };

// The index that names no item of a strip: none hovered, none selected, none under a point.
inline constexpr int32_t NoItem = -1;

// The strips themselves know items only by position.
[[nodiscard]] constexpr int32_t itemIndex(SideItem item) {
    return static_cast<int32_t>(item);
}
[[nodiscard]] constexpr int32_t itemIndex(PresetView view) {
    return static_cast<int32_t>(view);
}
