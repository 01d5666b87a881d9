/*
 * Carries the values of the option pages and a new graph size into the scene. New values are
 * stored before the grids that depend on them are sampled, and the scale is recomputed in between
 * where the radius or the image size may have changed. Nothing is drawn here; a repaint is
 * requested through NeedRedraw.
 */
#include "model/PageCommands.h"

#include "model/DisplayOptionTable.h"
#include "model/ImagePixels.h"
#include "model/Sampling.h"

namespace {

void takeComponent(Extended& value, const std::optional<Extended>& typed, bool refuseZero) {
    if (typed && !(refuseZero && *typed == 0))
        value = *typed;
}

// Stores the page's value of the row; returns whether it changed.
bool take(const DisplayOption& row, DisplayOptions& in, const DisplayOptions& page) {
    const int32_t value = row.Get(page);
    if (row.Get(in) == value)
        return false;
    row.Set(in, value);
    return true;
}

void resample(SceneState& s, DrawingMode mode) {
    if (mode == DrawingMode::Render)
        SampleRenderGrid(s);
    else
        SampleWireGrid(s);
}

} // namespace

void ApplyVisuals(SceneState& s, const DisplayOptions& page) {
    bool render = false;
    bool wire = false;
    // A row of neither mode belongs to the picture of both.
    auto mark = [&](const DisplayOption& row) {
        render = render || row.Mode != DrawingMode::Wireframe;
        wire = wire || row.Mode != DrawingMode::Render;
    };
    // The call to take stands before the Repaint test, so a row with another effect is still
    // stored although it marks no mode.
    for (const DisplayOption& row : displayOptionTable())
        if (row.Effect != OptionEffect::Resample && take(row, s.Options, page) &&
            row.Effect == OptionEffect::Repaint)
            mark(row);
    // The grids last, render first: with "#" the order of the draws is part of the picture.
    for (const DisplayOption& row : displayOptionTable())
        if (row.Effect == OptionEffect::Resample && take(row, s.Options, page)) {
            resample(s, row.Mode);
            mark(row);
        }
    // A changed row of Wireframe mode alone, taken while Render mode is drawn, sets only wire and
    // so leaves NeedRedraw as it was.
    if ((render && s.DrawMode == DrawingMode::Render) ||
        (wire && s.DrawMode == DrawingMode::Wireframe))
        s.NeedRedraw = true;
}

void applyViews(SceneState& s, const DefinitionSetEntry& entry) {
    takeComponent(s.Center.x, entry.Center[0], false);
    takeComponent(s.Center.y, entry.Center[1], false);
    takeComponent(s.Center.z, entry.Center[2], false);
    takeComponent(s.Radius.x, entry.Radius[0], true);
    takeComponent(s.Radius.y, entry.Radius[1], true);
    takeComponent(s.Radius.z, entry.Radius[2], true);
    // Pixels per unit are the half size over twice the radius, so new radii need a new scale.
    UpdateScale(s);
    // The radius now in force also becomes the one to restore, as after a mouse release.
    s.RestRadius = s.Radius;
    ResampleCurrent(s);
    s.NeedRedraw = true;
}

void resizeGraph(SceneState& s, int32_t width, int32_t height, double ratio) {
    sizeGraphImage(s, width, height, ratio);
    // The scale grows with the image, so it is recomputed after the new size is set.
    UpdateScale(s);
    SampleGrids(s);
    s.NeedRedraw = true;
}
