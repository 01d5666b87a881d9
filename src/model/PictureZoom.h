#pragma once

#include "expr/Extended.h"
#include "model/SceneState.h"

#include <cstdint>

// The picture's zoom: a magnification of what the screen shows about the graph's centre, which
// changes no center and no radius. Nothing here paints: flags are raised for the next refresh.

inline constexpr Extended MinZoom = 0.01L;
inline constexpr Extended MaxZoom = 1000;
// What one notch of the wheel magnifies by.
inline constexpr Extended ZoomStep = 1.1L;
// The share of the graph's width and of its height that a fitted range box leaves free on each
// side.
inline constexpr Extended FitMargin = 0.04L;

// The mouse wheel over the graph: each notch away from the user (notches > 0) magnifies the
// picture by ZoomStep about the graph's centre, each towards shrinks it, within
// MinZoom..MaxZoom. The user then holds the
// zoom, so Keep fitted is turned off. False, changing nothing, while the About page is shown or
// for no notch.
bool zoomByWheel(SceneState& s, int32_t notches);

// Sets the zoom and the shift at which the range box (Center +- Radius) seen at the current angles
// fills the graph, centred, with FitMargin free on each side, at the graph's size and pixel ratio.
// Both stay as they are where the graph has no room or no corner of the box can be projected.
void fitZoom(SceneState& s);

// The Fit command (key F, the graph's context menu, orvex-cli --fit): fitZoom and a redraw.
// False, changing nothing, while the About page is shown.
bool fitView(SceneState& s);

// Keep fitted: while on, every frame fits the zoom again, so a resize, a turn or a scaling keeps
// the box filling the graph. Turning it on fits at once.
void setKeepFitted(SceneState& s, bool on);
