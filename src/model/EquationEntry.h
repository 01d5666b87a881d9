#pragma once

#include "model/SceneState.h"

#include <cstddef>
#include <optional>
#include <string>

// The longest equation the equation field holds. The window and orvex-cli refuse a longer text
// whole before drawing it: cut to fit, it could still be an equation, and the picture would be
// of another one than the one given. The equation object itself takes any length.
inline constexpr std::size_t MaxEquationLength = 32767;

// Why a text cannot be drawn for its length alone; nothing when it fits.
[[nodiscard]] std::optional<std::string> lengthRefusal(const std::string& text);

// What the Draw button does to the scene: hands the text to the equation object and, when it is
// accepted, samples both grids from it and asks for a redraw. A refused text changes neither the
// grids nor the flags; Eq then holds the refusal's code. An accepted text is kept as typed in
// DrawnText, for the picture's title. Returns whether the text was accepted.
bool drawEquation(SceneState& s, const std::string& text);

// What the strict-mathematics box does: the equation follows these rules from now on, and when it
// holds an accepted text its grids are sampled anew under them and a redraw is asked for. With a
// refused text held, the grids stay as they are until the next Draw.
void setMathRules(SceneState& s, MathRules rules);
