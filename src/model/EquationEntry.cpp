#include "model/EquationEntry.h"

#include "model/Sampling.h"

bool drawEquation(SceneState& s, const std::string& text) {
    s.Eq.SetText(text);
    if (s.Eq.Error)
        return false;
    s.DrawnText = text;
    SampleGrids(s);
    s.NeedRedraw = true;
    return true;
}
