#include "model/EquationEntry.h"

#include "model/Sampling.h"

bool drawEquation(SceneState& s, const std::string& text) {
    s.Eq.SetText(text);
    if (s.Eq.Error)
        return false;
    SampleGrids(s);
    s.NeedRedraw = true;
    return true;
}

void setMathRules(SceneState& s, MathRules rules) {
    if (s.Eq.Rules == rules)
        return;
    s.Eq.Rules = rules;
    if (s.Eq.Error)
        return;
    SampleGrids(s);
    s.NeedRedraw = true;
}
