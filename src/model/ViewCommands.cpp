#include "model/ViewCommands.h"

#include "model/AngleSteps.h"
#include "model/MenuCommands.h"
#include "model/PresetViews.h"
#include "model/Sampling.h"
#include "model/Startup.h"

void ResetView(SceneState& s) {
    PutStartDefinitionSet(s);
    UpdateScale(s);
    ResampleCurrent(s);
    s.NeedRedraw = true;
    const PresetViewAngles& start = AnglesOf(StartView);
    TurnViewTo(s, start.Tilt, start.Turn);
}

bool StepView(SceneState& s, ViewStep step) {
    if (SelectedSideItem(s) == SideItem::About)
        return false;
    int32_t tilt = s.Tilt;
    int32_t turn = s.Turn;
    switch (step) {
    case ViewStep::TurnLeft:
        turn = TurnLeftBy(turn, ViewStepDegrees);
        break;
    case ViewStep::TurnRight:
        turn = TurnRightBy(turn, ViewStepDegrees);
        break;
    case ViewStep::TiltUp:
        tilt = TiltUpBy(tilt, ViewStepDegrees);
        break;
    case ViewStep::TiltDown:
        tilt = TiltDownBy(tilt, ViewStepDegrees);
        break;
    }
    TurnViewTo(s, tilt, turn);
    return true;
}
