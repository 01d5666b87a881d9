#include "model/PageCommands.h"

#include "model/ImagePixels.h"
#include "model/Sampling.h"

namespace {

// Stores value into member; a change sets the mark of the member's drawing mode.
template <class T> void take(T& member, T value, bool& mark) {
    if (member != value) {
        member = value;
        mark = true;
    }
}

// Every option but the density, whose change has more to do.
void takeModeOptions(ModeOptions& in, const ModeOptions& typed, bool& mark) {
    take(in.ColDifVal, typed.ColDifVal, mark);
    take(in.ShwNegVal, typed.ShwNegVal, mark);
    take(in.ShwPosVal, typed.ShwPosVal, mark);
    take(in.ShwDefSet, typed.ShwDefSet, mark);
    take(in.BaseSize, typed.BaseSize, mark);
}

void takeComponent(Extended& value, const std::optional<Extended>& typed, bool refuseZero) {
    if (typed && !(refuseZero && *typed == 0))
        value = *typed;
}

} // namespace

void ApplyVisuals(SceneState& s, const DisplayOptions& page) {
    DisplayOptions& in = s.Options;
    bool render = false;
    bool wire = false;
    take(in.BasAllVis, page.BasAllVis, render);
    take(in.wfShwRngBox, page.wfShwRngBox, wire);
    takeModeOptions(in.rr, page.rr, render);
    takeModeOptions(in.wf, page.wf, wire);
    // The render grid first: with "#" the order of the draws is part of the picture.
    if (in.rr.GrdDns != page.rr.GrdDns) {
        in.rr.GrdDns = page.rr.GrdDns;
        SampleRenderGrid(s);
        render = true;
    }
    if (in.wf.GrdDns != page.wf.GrdDns) {
        in.wf.GrdDns = page.wf.GrdDns;
        SampleWireGrid(s);
        wire = true;
    }
    if ((render && s.DrawMode == DrawingMode::Render) ||
        (wire && s.DrawMode == DrawingMode::Wireframe))
        s.NeedRedraw = true;
}

void ApplyViews(SceneState& s, const DefinitionSetEntry& entry) {
    takeComponent(s.Center.x, entry.Center[0], false);
    takeComponent(s.Center.y, entry.Center[1], false);
    takeComponent(s.Center.z, entry.Center[2], false);
    takeComponent(s.Radius.x, entry.Radius[0], true);
    takeComponent(s.Radius.y, entry.Radius[1], true);
    takeComponent(s.Radius.z, entry.Radius[2], true);
    UpdateScale(s);
    s.RestRadius = s.Radius;
    ResampleCurrent(s);
    s.NeedRedraw = true;
}

void ResizeGraph(SceneState& s, int32_t width, int32_t height, double ratio) {
    SizeGraphImage(s, width, height, ratio);
    UpdateScale(s);
    SampleGrids(s);
    s.NeedRedraw = true;
}
