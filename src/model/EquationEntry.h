#pragma once

#include "model/SceneState.h"

#include <string>

// What the Draw button does to the scene: hands the text to the equation object and, when it is
// accepted, samples both grids from it and asks for a redraw. A refused text changes neither the
// grids nor the flags; Eq then holds the refusal's code. An accepted text is kept as typed in
// DrawnText, for the picture's title. Returns whether the text was accepted.
bool drawEquation(SceneState& s, const std::string& text);
