#pragma once

#include "Vecs/Vecs.h"
#include "expr/MathRules.h"
#include "model/DisplayOptions.h"
#include "model/SceneState.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Where the window stood and how large it was, in pixels of the desktop; the size is that of the
// window when not maximised.
struct WindowPlacement {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    bool Maximized = false;
};

// What one run leaves to the next: the equation, the view, the definition set, the Visuals page
// as applied, the equations drawn lately and the window's place. The defaults are the state
// right after start-up.
struct RememberedSession {
    std::string Equation;             // the text last drawn, as typed; empty when none was
    std::vector<std::string> History; // newest first
    int32_t Tilt = 0;
    int32_t Turn = 0;
    TVector Center{0, 0, 0};
    TVector Radius{1, 1, 1};
    Extended Zoom = 1;
    Extended ShiftX = 0;
    Extended ShiftY = 0;
    bool KeepFitted = false;
    DisplayOptions Options;
    MathRules Rules = MathRules::Standard; // what the strict-mathematics box says
    std::optional<WindowPlacement> Window; // none: the window opens where it opens at first
    bool OptionsFolded = false;            // the options area folded away under the rows
};

[[nodiscard]] bool operator==(const RememberedSession& a, const RememberedSession& b);
[[nodiscard]] inline bool operator!=(const RememberedSession& a, const RememberedSession& b) {
    return !(a == b);
}

// The view, the definition set, the display options and the rules of mathematics in force.
// Equation, history, window and the options area are the window's to fill in.
[[nodiscard]] RememberedSession captureScene(const SceneState& s);

// Brings a scene fresh from start-up to the remembered state through the commands the user's
// actions run: the Visuals page's Update (the progress box with it), the Views page's Update, a
// turn of the view to the angles, the strict-mathematics box, and last Draw, so that the grids are
// sampled from the equation in the remembered definition set. Returns whether the equation was
// drawn; an empty or refused one is not, and leaves the equation object holding its refusal.
bool restoreScene(SceneState& s, const RememberedSession& remembered);
