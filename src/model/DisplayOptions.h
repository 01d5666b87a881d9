#pragma once

#include <cstdint>

// How cells and lines take their colours: by sign as the sign boxes say, by height through a
// perceptually uniform map, by height through a map centred on 0, or by height and lit.
enum class Coloring : uint8_t { Parts, Height, Diverging, Shaded };

// The outlines of the render mode's cells: always, never, or only while cells are large enough
// for an outline to leave room for the colour inside it.
enum class CellEdges : uint8_t { On, Off, Auto };

// What the Visuals page sets for one drawing mode. Start-up values, bounds, settings keys, flags
// and controls of every member are rows of the option table (displayOptionTable.h).
struct ModeOptions {
    bool ColDifVal{}; // colour cells and lines by the sign of z
    bool ShwNegVal{};
    bool ShwPosVal{};
    bool ShwDefSet{};
    int32_t BaseSize{};
    int32_t GrdDns{}; // intervals per axis of the mode's grid
};

// The whole Visuals page: one set of options per drawing mode, the two boxes that belong to one
// mode only, and the progress box, which applies at once rather than through Update.
struct DisplayOptions {
    // Every option at its start-up value, as the option table gives it.
    DisplayOptions();

    ModeOptions rr;
    ModeOptions wf;
    bool wfShwRngBox{};
    bool BasAllVis{}; // render mode: the crosses on top instead of sorted into the list
    bool ShwPrg{};    // the progress bar while render mode paints
    // The picture's look in both modes, chosen in the graph's context menu.
    Coloring Colors{};
    CellEdges Edges{};
    bool AxisNumbers{}; // numbered ticks along three edges of the range box
    bool Title{};       // the equation as typed, above the picture
};
