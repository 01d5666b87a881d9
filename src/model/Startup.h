#pragma once

#include "iMenus/MenuItems.h"
#include "model/SceneState.h"

// The text of the equation field when the window opens: empty, so the equation is refused (-1)
// until the user types one.
inline constexpr char StartEquationText[] = "";

// The view the window opens with: the one from the front.
inline constexpr PresetView StartView = PresetView::XZ;

// The item of the left strip shown selected when the window opens, although the drawing is that
// of render mode.
inline constexpr SideItem StartSideItem = SideItem::Scale;

// The definition set the window opens with: (0, 0, 0) +- (1, 1, 1), also as the radius to restore.
// Leaves the scale to the caller.
void putStartDefinitionSet(SceneState& s);

// Puts a freshly made SceneState into its state right after the window's start-up, as far as it
// is model state: a graph of the given logical size at the given pixel ratio (resizeGraph), the
// design defaults of the display options, the redraw flags, the XZ view, the definition set (0, 0,
// 0) +- (1, 1, 1), the scale for the current graph size, render drawing with perspective, the
// selected items of both icon strips (Scale mode, XZ), the equation object with x and y and the
// start text, and both grids sampled and projected.
//
// Draws nothing: the menus are left without canvas or items; the window adds those, and paints.
void startUp(SceneState& s, int32_t graphWidth = DefaultGraphWidth,
             int32_t graphHeight = DefaultGraphHeight, double pixelRatio = 1);
