#pragma once

#include "model/SceneState.h"

#include <cstdint>

// What the items of the two icon strips do to the scene. Only model state changes here: the
// strips themselves (their selected picture, the about page) are drawn by the window.

// Runs the command of the side item now in SideMenu.Selected, `previous` being the item selected
// before the click: Render and Center mode save a selection left from Scale mode and clear it,
// Scale mode restores the saved one; each sets its drawing. About changes nothing here.
void RunSideItem(SceneState& s, int32_t previous);

// Sets the angles of the preset view viXY, viYZ or viXZ and raises NeedRotate.
void ChoosePresetView(SceneState& s, int32_t item);
