// The view from the keyboard and the wheel: the arrows turn and tilt it, Home and "Reset view"
// bring back the start-up view, O shows the three-quarter view as its icon does, the wheel zooms
// the picture, F and "Fit" fit it to the graph. Each hands over to the scene's command and shows
// what changed; the next tick paints.

#include "MainUnit/TForm1.h"
#include "MainUnit/pages/ViewsPage.h"
#include "MainUnit/widgets/ImageView.h"
#include "iMenus/MenuItems.h"
#include "model/PictureZoom.h"
#include "model/SceneState.h"
#include "model/ViewCommands.h"

namespace {

std::optional<ViewStep> stepOf(int key) {
    switch (key) {
    case Qt::Key_Left:
        return ViewStep::TurnLeft;
    case Qt::Key_Right:
        return ViewStep::TurnRight;
    case Qt::Key_Up:
        return ViewStep::TiltUp;
    case Qt::Key_Down:
        return ViewStep::TiltDown;
    default:
        return std::nullopt;
    }
}

} // namespace

void TForm1::iGraphMouseWheel(int notches) {
    zoomByWheel(Scene(), notches);
}

void TForm1::iGraphKeyDown(int key) {
    if (key == Qt::Key_Home) {
        aResetViewExecute();
        return;
    }
    if (key == Qt::Key_F) {
        aFitViewExecute();
        return;
    }
    if (key == Qt::Key_O) {
        iViewsMenuChoose(itemIndex(PresetView::Oblique));
        return;
    }
    if (const std::optional<ViewStep> step = stepOf(key); step && stepView(Scene(), *step))
        iViewsMenu->update();
}

// The start-up view is a preset view: its readouts start afresh, as after a click in the right
// strip.
void TForm1::aResetViewExecute() {
    resetView(Scene());
    iViewsMenu->update();
    ClearReadouts();
}

void TForm1::aFitViewExecute() {
    fitView(Scene());
}

void TForm1::aKeepFittedExecute(bool on) {
    setKeepFitted(Scene(), on);
}
