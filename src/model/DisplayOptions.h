#pragma once

#include <cstdint>

// What the Visuals page sets for one drawing mode. The design values of the page's controls are
// the defaults below, and nothing else states them.
struct ModeOptions {
    bool ColDifVal = false; // colour cells and lines by the sign of z
    bool ShwNegVal = true;
    bool ShwPosVal = true;
    bool ShwDefSet = true;
    int32_t BaseSize = 5;
    int32_t GrdDns = 30; // intervals per axis of the mode's grid
};

// The whole Visuals page as Update applies it: one set of options per drawing mode, and the two
// boxes that belong to one mode only.
struct DisplayOptions {
    ModeOptions rr;
    ModeOptions wf{false, true, true, true, 5, 20};
    bool wfShwRngBox = true;
    bool BasAllVis = true; // render mode: the crosses on top instead of sorted into the list
};

// The progress bar while render mode paints; its box applies at once, not through Update.
inline constexpr bool ShwPrgAtStart = false;
