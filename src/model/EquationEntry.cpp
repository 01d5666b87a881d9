#include "model/EquationEntry.h"

#include "model/Sampling.h"

std::optional<std::string> lengthRefusal(const std::string& text) {
    if (text.size() <= MaxEquationLength)
        return std::nullopt;
    return "equation longer than " + std::to_string(MaxEquationLength) + " characters, refused";
}

bool drawEquation(SceneState& s, const std::string& text) {
    s.Eq.SetText(text);
    if (s.Eq.Error)
        return false;
    s.DrawnText = text;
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
