#include "model/MenuCommands.h"

namespace {

constexpr uint8_t AllParts = vpBase | vpSurface | vpOrigin;

void saveSelectionLeavingScaleMode(SceneState& s, int32_t previous) {
    if (previous != smScale)
        return;
    s.SavedSelX = s.AxisSelX;
    s.SavedSelY = s.AxisSelY;
    s.SavedSelZ = s.AxisSelZ;
}

} // namespace

void RunSideItem(SceneState& s, int32_t previous) {
    switch (s.SideMenu.Selected) {
    case smRender:
        saveSelectionLeavingScaleMode(s, previous);
        SetAxisSel(s, false, false, false);
        SetViewMode(s, AllParts, dmRender, true);
        break;
    case smScale:
        SetAxisSel(s, s.SavedSelX, s.SavedSelY, s.SavedSelZ);
        SetViewMode(s, AllParts, dmWireframe, true);
        break;
    case smCenter:
        saveSelectionLeavingScaleMode(s, previous);
        SetAxisSel(s, false, false, false);
        // Parallel projection, so that a pixel maps back onto the model exactly.
        SetViewMode(s, AllParts, dmWireframe, false);
        break;
    default:
        break;
    }
}

void ChoosePresetView(SceneState& s, int32_t item) {
    switch (item) {
    case viXY:
        s.Tilt = -90;
        s.Turn = 0;
        break;
    case viYZ:
        s.Tilt = 0;
        s.Turn = 90;
        break;
    case viXZ:
        s.Tilt = 0;
        s.Turn = 0;
        break;
    default:
        return;
    }
    s.NeedRotate = true;
}
