// The mouse on the graph: the handlers pick the gesture by mode and buttons, hand it to its rule
// and show what changed (readouts, the definition set fields, the strips). The next tick paints.

#include "MainUnit/FormTexts.h"
#include "MainUnit/GraphGestures.h"
#include "MainUnit/ImageView.h"
#include "MainUnit/TForm1.h"
#include "model/FormatValue.h"
#include "model/MenuCommands.h"
#include "model/Picking.h"
#include "model/SceneState.h"
#include "render/BaseOrigin.h"

#include <QLabel>
#include <QLineEdit>

void TForm1::SetBaseSizeOfMode() {
    Scene().BaseSize = CurrentBaseSize(Scene());
}

void TForm1::iGraphMouseDown(Qt::MouseButtons held, bool shift, int x, int y) {
    SceneState& s = Scene();
    SetBaseSizeOfMode();
    if (s.SideMenu.Selected == smAbout)
        return;
    const bool left = held.testFlag(Qt::LeftButton);
    const bool right = held.testFlag(Qt::RightButton);
    if (right && !left) {
        StartFastDrawing(s);
        return;
    }
    if (!left)
        return;
    if (s.SideMenu.Selected == smCenter) {
        MoveCenterToPointer(x, y);
    } else if (SelectAxesAt(s, shift, x, y)) {
        iSideMenu->update();
    }
}

// Outside the preset views a pixel has no single model point under it, and the press does
// nothing. The fields of the two coordinates the view shows are brought up to date.
void TForm1::MoveCenterToPointer(int x, int y) {
    SceneState& s = Scene();
    const uint8_t view = CurrentPresetView(s);
    if (view == 0 || !MoveCenterTo(s, x, y))
        return;
    ShowCenter(view != pvYZ, view != pvXZ, view != pvXY);
}

void TForm1::iGraphMouseMove(Qt::MouseButtons held, bool shift, int x, int y) {
    Q_UNUSED(shift);
    SceneState& s = Scene();
    if (s.SideMenu.Selected == smAbout)
        return;
    SetBaseSizeOfMode();
    const bool left = held.testFlag(Qt::LeftButton);
    const bool right = held.testFlag(Qt::RightButton);
    if (!left && !right)
        s.OverHandle = PointerOverHandle(s, x, y);
    if (s.SideMenu.Selected == smCenter)
        ShowReadout(x, y);
    if (left && right) {
        if (s.SideMenu.Selected == smScale && ScaleSelectedAxes(s, y))
            ShowRadius();
    } else if (left || right) {
        RotateByDrag(s, x, y);
        iViewsMenu->update();
    }
    s.LastMouseX = x;
    s.LastMouseY = y;
}

// The coordinates under the pointer in a preset view, and in the view from above also the
// value of the surface there. In any other view the labels keep their texts.
void TForm1::ShowReadout(int x, int y) {
    SceneState& s = Scene();
    const uint8_t view = CurrentPresetView(s);
    const std::optional<TVector> point = PointUnderPixel(s, x, y);
    if (!point)
        return;
    const char sep = DecimalSeparator();
    auto text = [sep](const char* name, Extended v) {
        return QString::fromLatin1(name) + QString::fromStdString(FormatValue(v, sep));
    };
    SetCaption(laX, view == pvYZ ? QString::fromLatin1(texts::NoReadoutX) : text("x: ", point->x));
    SetCaption(laY, view == pvXZ ? QString::fromLatin1(texts::NoReadoutY) : text("y: ", point->y));
    if (view != pvXY) {
        SetCaption(laZ, text("z: ", point->z));
        return;
    }
    s.Eq.SetArg(0, point->x);
    s.Eq.SetArg(1, point->y);
    const Extended value = s.Eq.Evaluate();
    SetCaption(laZ, s.Eq.Warning ? QString::fromLatin1(texts::UndefinedZ) : text("z: ", value));
}

void TForm1::iGraphMouseUp(Qt::MouseButton released, int, int) {
    SceneState& s = Scene();
    s.RestRadius = s.Radius;
    if (released == Qt::RightButton)
        EndFastDrawing(s);
}

// Back to Render mode, from Scale mode (keeping its axis selection for later) or from About.
void TForm1::iGraphDblClick() {
    SceneState& s = Scene();
    if (s.SideMenu.Selected == smCenter)
        return;
    const int32_t previous = s.SideMenu.Selected;
    s.SideMenu.SetSelected(smRender);
    iSideMenu->update();
    RunSideItem(s, previous);
}

void TForm1::ShowCenter(bool x, bool y, bool z) {
    const SceneState& s = Scene();
    const char sep = DecimalSeparator();
    if (x)
        eCntX->setText(QString::fromStdString(FormatValue(s.Center.x, sep)));
    if (y)
        eCntY->setText(QString::fromStdString(FormatValue(s.Center.y, sep)));
    if (z)
        eCntZ->setText(QString::fromStdString(FormatValue(s.Center.z, sep)));
}

void TForm1::ShowRadius() {
    const SceneState& s = Scene();
    const char sep = DecimalSeparator();
    eRadX->setText(QString::fromStdString(FormatValue(s.Radius.x, sep)));
    eRadY->setText(QString::fromStdString(FormatValue(s.Radius.y, sep)));
    eRadZ->setText(QString::fromStdString(FormatValue(s.Radius.z, sep)));
}
