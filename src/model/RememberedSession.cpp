#include "model/RememberedSession.h"

#include "model/DisplayOptionTable.h"
#include "model/EquationEntry.h"
#include "model/MenuCommands.h"
#include "model/PageCommands.h"
#include "model/PictureZoom.h"

#include <cmath>

namespace {

// Two values are the same when they would be written alike; a NaN equals a NaN, or a session
// holding one would never stop differing from itself.
bool same(Extended a, Extended b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool same(const TVector& a, const TVector& b) {
    return same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z);
}

// Compared option by option as the table lists them, so that an option is compared as soon as it
// has its row.
bool same(const DisplayOptions& a, const DisplayOptions& b) {
    for (const DisplayOption& row : displayOptionTable())
        if (row.Get(a) != row.Get(b))
            return false;
    return true;
}

bool same(const std::optional<WindowPlacement>& a, const std::optional<WindowPlacement>& b) {
    if (!a || !b)
        return a.has_value() == b.has_value();
    return a->X == b->X && a->Y == b->Y && a->Width == b->Width && a->Height == b->Height &&
           a->Maximized == b->Maximized;
}

} // namespace

bool operator==(const RememberedSession& a, const RememberedSession& b) {
    return a.Equation == b.Equation && a.History == b.History && a.Tilt == b.Tilt &&
           a.Turn == b.Turn && same(a.Center, b.Center) && same(a.Radius, b.Radius) &&
           same(a.Zoom, b.Zoom) && same(a.ShiftX, b.ShiftX) && same(a.ShiftY, b.ShiftY) &&
           a.KeepFitted == b.KeepFitted && same(a.Options, b.Options) && a.Rules == b.Rules &&
           same(a.Window, b.Window) && a.OptionsFolded == b.OptionsFolded;
}

RememberedSession captureScene(const SceneState& s) {
    RememberedSession r;
    r.Tilt = s.Tilt;
    r.Turn = s.Turn;
    r.Center = s.Center;
    r.Radius = s.Radius;
    r.Zoom = s.Zoom;
    r.ShiftX = s.ShiftX;
    r.ShiftY = s.ShiftY;
    r.KeepFitted = s.KeepFitted;
    r.Options = s.Options;
    r.Rules = s.Eq.Rules;
    return r;
}

bool restoreScene(SceneState& s, const RememberedSession& remembered) {
    ApplyVisuals(s, remembered.Options);
    DefinitionSetEntry views;
    for (int axis = 0; axis < 3; ++axis) {
        views.Center[axis] = component(remembered.Center, axis);
        views.Radius[axis] = component(remembered.Radius, axis);
    }
    applyViews(s, views);
    turnViewTo(s, remembered.Tilt, remembered.Turn);
    s.Zoom = remembered.Zoom;
    s.ShiftX = remembered.ShiftX;
    s.ShiftY = remembered.ShiftY;
    setKeepFitted(s, remembered.KeepFitted);
    setMathRules(s, remembered.Rules);
    return !remembered.Equation.empty() && drawEquation(s, remembered.Equation);
}
