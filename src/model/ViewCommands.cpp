#include "model/ViewCommands.h"

#include "model/AngleSteps.h"
#include "model/MenuCommands.h"
#include "model/PresetViews.h"
#include "model/Startup.h"

void resetView(SceneState& s) {
    s.Zoom = 1;
    s.ShiftX = 0;
    s.ShiftY = 0;
    s.NeedRedraw = true;
    const PresetViewAngles& start = anglesOf(StartView);
    turnViewTo(s, start.Tilt, start.Turn);
}

bool stepView(SceneState& s, ViewStep step) {
    if (selectedSideItem(s) == SideItem::About)
        return false;
    int32_t tilt = s.Tilt;
    int32_t turn = s.Turn;
    switch (step) {
    case ViewStep::TurnLeft:
        turn = turnLeftBy(turn, ViewStepDegrees);
        break;
    case ViewStep::TurnRight:
        turn = turnRightBy(turn, ViewStepDegrees);
        break;
    case ViewStep::TiltUp:
        tilt = tiltUpBy(tilt, ViewStepDegrees);
        break;
    case ViewStep::TiltDown:
        tilt = tiltDownBy(tilt, ViewStepDegrees);
        break;
    }
    turnViewTo(s, tilt, turn);
    return true;
}
