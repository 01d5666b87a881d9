#pragma once

#include "iMenus/MenuItems.h"

#include <cstdint>

// The angles of the three axis-aligned views of the right strip.
struct PresetViewAngles {
    PresetView View;
    int32_t Tilt;
    int32_t Turn;
};

inline constexpr PresetViewAngles PresetViewTable[] = {
    {PresetView::XY, -90, 0}, // from above
    {PresetView::YZ, 0, 90},  // from the side
    {PresetView::XZ, 0, 0},   // from the front, the start-up view
};

[[nodiscard]] constexpr const PresetViewAngles& anglesOf(PresetView view) {
    return PresetViewTable[itemIndex(view)];
}
