#pragma once

#include "model/SceneState.h"

#include <cstdint>

// What the items of the two icon strips do to the scene: the strip's selection moves (drawn on
// the strip's canvas when it has one) and the scene takes the item's drawing or view. The about
// page itself is drawn by the window.

// A click in the left strip on the item at index `item`, or beside the icons (-1), which keeps
// the selection and runs its command again. Render and Center mode save a selection left from
// Scale mode and clear it, Scale mode restores the saved one; each sets its drawing. About
// changes no drawing.
void chooseSideItem(SceneState& s, int32_t item);

// A double click on the graph: back to Render mode from Scale mode (keeping its axis selection
// for later) or from About. Center mode ignores it. Returns whether the mode changed.
bool returnToRenderMode(SceneState& s);

// A click in the right strip on the item at index `item`: that view's angles, with
// NeedRotate raised. Beside the icons (-1) the selection is cleared and the view stays.
void choosePresetView(SceneState& s, int32_t item);

// The view turned to exactly these angles, as a drag can leave it: NeedRotate is raised, and the
// right strip shows a preset selected only when the angles are exactly those of one.
void turnViewTo(SceneState& s, int32_t tilt, int32_t turn);
