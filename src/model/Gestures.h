#pragma once

#include "model/SceneState.h"

#include <cstdint>

// The rules of the mouse on the graph, one per function. Positions are pixels of the graph
// image. Nothing here paints: flags are raised for the next refresh tick.

// The right button went down: the quick drawing of the selected mode while it is held.
void startFastDrawing(SceneState& s);
// The right button came up: the normal drawing of the selected mode again.
void endFastDrawing(SceneState& s);

// A left press in Render or Scale mode: selects axes by the base handle under (x, y) (Shift
// toggles one axis) and switches to Scale mode. An axis end drawn within reach of the center is
// not a handle: a press there selects all three axes. False when no handle is there.
bool selectAxesAt(SceneState& s, bool shift, int32_t x, int32_t y);

// Whether (x, y) is on a handle that a press would take, for the hand cursor.
[[nodiscard]] bool pointerOverHandle(const SceneState& s, int32_t x, int32_t y);

// The center pick: a left press in Center mode makes the point under (x, y) the Center, in a
// preset view only. Resamples the wireframe grid. False when nothing moved (not a preset view).
bool moveCenterTo(SceneState& s, int32_t x, int32_t y);

// The scaling step: a move with both buttons held in Scale mode, to height y. A move of 2 pixels
// or more since the last event scales the selected axes once by 1.1 (down zooms in). False for a
// smaller move.
bool scaleSelectedAxes(SceneState& s, int32_t y);

// The rotation step: a move with one button held, to (x, y), turns and tilts the view by half
// the pixel distance since the last event. Leaving a preset view clears the right strip's
// selection.
void rotateByDrag(SceneState& s, int32_t x, int32_t y);
