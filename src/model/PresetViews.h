#pragma once

#include "iMenus/MenuItems.h"

#include <cstdint>

// The angles of the views of the right strip. Tilt runs from above (-90) to below (90).
struct PresetViewAngles {
    PresetView View;
    int32_t Tilt;
    int32_t Turn;
};

inline constexpr PresetViewAngles PresetViewTable[] = {
    {PresetView::XY, -90, 0}, // from above
    {PresetView::YZ, 0, 90},  // from the side
    {PresetView::XZ, 0, 0},   // from the front, the start-up view
    // From 30 degrees above, turned so that x runs to the right and towards the viewer and y
    // away to the right: the three axes and a surface's rise are all seen at once.
    {PresetView::Oblique, -30, 30},
};

// The views in which a pixel stands for a line parallel to one axis; the three-quarter view is
// none of them, and everything the axis views allow (center picks, the Center-mode readout)
// treats it as any other turned view.
[[nodiscard]] constexpr bool isAxisView(PresetView view) {
    return view != PresetView::Oblique;
}

[[nodiscard]] constexpr const PresetViewAngles& anglesOf(PresetView view) {
    return PresetViewTable[itemIndex(view)];
}
