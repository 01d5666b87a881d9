// The mouse on the graph: each handler hands the event to the scene's rule and shows what it
// changed (readouts, the definition set fields, the strips). The next tick paints.

#include "model/GraphMouse.h"

#include "MainUnit/FormTexts.h"
#include "MainUnit/TForm1.h"
#include "MainUnit/pages/ViewsPage.h"
#include "MainUnit/widgets/ImageView.h"
#include "model/FormatValue.h"
#include "model/MenuCommands.h"
#include "model/SceneState.h"

#include <QLabel>

namespace {

MouseButtons buttonsOf(Qt::MouseButtons held) {
    return {held.testFlag(Qt::LeftButton), held.testFlag(Qt::RightButton)};
}

} // namespace

void TForm1::iGraphMouseDown(Qt::MouseButtons held, bool shift, int x, int y) {
    ShowMouseEffects(graphMouseDown(Scene(), buttonsOf(held), shift, x, y));
}

void TForm1::iGraphMouseMove(Qt::MouseButtons held, bool, int x, int y) {
    ShowMouseEffects(graphMouseMove(Scene(), buttonsOf(held), x, y));
}

void TForm1::iGraphMouseUp(Qt::MouseButton released, int, int) {
    graphMouseUp(Scene(), released == Qt::RightButton);
}

// The readout of a resting pointer goes with it; Center mode's stays, as it always has.
void TForm1::iGraphMouseLeave() {
    if (hoverShown_)
        ClearReadouts();
}

void TForm1::iGraphDblClick() {
    if (returnToRenderMode(Scene()))
        iSideMenu->update();
}

// A center pick changes the two coordinates its view shows; a readout that has no reading in
// this view leaves the labels as they are.
void TForm1::ShowMouseEffects(const MouseEffects& effects) {
    if (effects.Reading) {
        ShowReadout(*effects.Reading);
        hoverShown_ = false;
    }
    if (effects.Hover) {
        ShowReadout(*effects.Hover);
        hoverShown_ = true;
    }
    if (effects.SideStripChanged)
        iSideMenu->update();
    if (effects.ViewsStripChanged)
        iViewsMenu->update();
    if (effects.CenterMovedIn) {
        const PresetView view = *effects.CenterMovedIn;
        tsViews->ShowCenter(view != PresetView::YZ, view != PresetView::XZ, view != PresetView::XY);
    }
    if (effects.RadiusChanged)
        tsViews->ShowRadius();
    if (effects.CenterMovedIn || effects.RadiusChanged)
        ShowValueNote();
}

void TForm1::ShowReadout(const Readout& r) {
    const char sep = DecimalSeparator();
    auto text = [sep](const char* name, Extended v) {
        return QString::fromLatin1(name) + QString::fromStdString(FormatValue(v, sep));
    };
    SetCaption(laX, r.X ? text("x: ", *r.X) : QString::fromLatin1(texts::NoReadoutX));
    SetCaption(laY, r.Y ? text("y: ", *r.Y) : QString::fromLatin1(texts::NoReadoutY));
    SetCaption(laZ, r.ZUndefined ? QString::fromLatin1(texts::UndefinedZ)
                    : r.Z        ? text("z: ", *r.Z)
                                 : QString::fromLatin1(texts::NoReadoutZ));
}
