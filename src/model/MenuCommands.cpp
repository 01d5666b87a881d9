/*
 * Applies a choice in either icon strip, or a turn to given angles, to the scene. The left strip's
 * path notes the old item, moves the selection, then saves or restores the axis flags and sets the
 * drawing. The right strip's path stores the angles and raises NeedRotate.
 */
#include "model/MenuCommands.h"

#include "model/Picking.h"
#include "model/PresetViews.h"
#include "model/SideItemDrawing.h"

namespace {

void saveSelectionLeavingScaleMode(SceneState& s, SideItem previous) {
    // Between Render and Center mode the flags are already false, and saving them would wipe the
    // selection kept for Scale mode.
    if (previous != SideItem::Scale)
        return;
    s.SavedSelX = s.AxisSelX;
    s.SavedSelY = s.AxisSelY;
    s.SavedSelZ = s.AxisSelZ;
}

// The command of the item now selected, `previous` being the item selected before.
void runSideItem(SceneState& s, SideItem previous) {
    const SideItem item = selectedSideItem(s);
    const SideItemDrawing* drawing = drawingOf(item);
    if (!drawing)
        return;
    if (item == SideItem::Scale) {
        SetAxisSel(s, s.SavedSelX, s.SavedSelY, s.SavedSelZ);
    } else {
        saveSelectionLeavingScaleMode(s, previous);
        SetAxisSel(s, false, false, false);
    }
    setDrawing(s, drawing->Normal);
}

} // namespace

void chooseSideItem(SceneState& s, int32_t item) {
    // Read before the selection moves, since the old item decides whether the axis flags are
    // saved.
    const SideItem previous = selectedSideItem(s);
    s.SideMenu.SetSelected(item);
    runSideItem(s, previous);
}

bool returnToRenderMode(SceneState& s) {
    if (selectedSideItem(s) == SideItem::Center)
        return false;
    chooseSideItem(s, itemIndex(SideItem::Render));
    return true;
}

void choosePresetView(SceneState& s, int32_t item) {
    s.ViewsMenu.SetSelected(item);
    if (item < 0 || item >= int32_t(std::size(PresetViewTable)))
        return;
    const PresetViewAngles& angles = PresetViewTable[item];
    s.Tilt = angles.Tilt;
    s.Turn = angles.Turn;
    s.NeedRotate = true;
}

void turnViewTo(SceneState& s, int32_t tilt, int32_t turn) {
    s.Tilt = tilt;
    s.Turn = turn;
    s.NeedRotate = true;
    // Looked up after the angles are stored, because the match is made against the scene's own.
    const std::optional<PresetView> view = currentStripView(s);
    s.ViewsMenu.SetSelected(view ? itemIndex(*view) : -1);
}
