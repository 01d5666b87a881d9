// The Visuals page: what its controls do before and when Update applies them.

#include "MainUnit/MaskEdit.h"
#include "MainUnit/SpinButton.h"
#include "MainUnit/TForm1.h"
#include "model/Sampling.h"
#include "model/SceneState.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Stores value into member; a change sets the mark of the member's drawing mode.
template <class T> void take(T& member, T value, bool& mark) {
    if (member != value) {
        member = value;
        mark = true;
    }
}

} // namespace

void TForm1::ConnectVisualsHandlers() {
    connect(cbrrShwPosVal, &QCheckBox::clicked, this,
            [this] { KeepOneOfPair(cbrrShwPosVal, cbrrShwNegVal); });
    connect(cbrrShwNegVal, &QCheckBox::clicked, this,
            [this] { KeepOneOfPair(cbrrShwNegVal, cbrrShwPosVal); });
    connect(cbwfShwPosVal, &QCheckBox::clicked, this,
            [this] { KeepOneOfPair(cbwfShwPosVal, cbwfShwNegVal); });
    connect(cbwfShwNegVal, &QCheckBox::clicked, this,
            [this] { KeepOneOfPair(cbwfShwNegVal, cbwfShwPosVal); });
    connect(cbShwPrg, &QCheckBox::toggled, this, &TForm1::cbShwPrgClick);
    connect(rbRender, &QRadioButton::clicked, this, &TForm1::rbRenderClick);
    connect(rbWireframe, &QRadioButton::clicked, this, &TForm1::rbWireframeClick);

    connect(merrBaseSize, &MaskEdit::textChanged, this,
            [this] { RestoreIncompleteBaseSize(merrBaseSize, Scene().rrBaseSize); });
    connect(mewfBaseSize, &MaskEdit::textChanged, this,
            [this] { RestoreIncompleteBaseSize(mewfBaseSize, Scene().wfBaseSize); });
    connect(merrGrdDns, &MaskEdit::textChanged, this,
            [this] { RestoreIncompleteDensity(merrGrdDns, Scene().GrdDns[0]); });
    connect(mewfGrdDns, &MaskEdit::textChanged, this,
            [this] { RestoreIncompleteDensity(mewfGrdDns, Scene().GrdDns[1]); });

    // Render base size goes down to 0, the wireframe one only to 5; densities step by 5.
    connect(sbrrBaseSize, &SpinButton::downClicked, this,
            [this] { StepField(merrBaseSize, -1, 0, MaxBaseSize); });
    connect(sbrrBaseSize, &SpinButton::upClicked, this,
            [this] { StepField(merrBaseSize, 1, 0, MaxBaseSize); });
    connect(sbwfBaseSize, &SpinButton::downClicked, this,
            [this] { StepField(mewfBaseSize, -1, 5, MaxBaseSize); });
    connect(sbwfBaseSize, &SpinButton::upClicked, this,
            [this] { StepField(mewfBaseSize, 1, 5, MaxBaseSize); });
    connect(sbrrGrdDns, &SpinButton::downClicked, this,
            [this] { StepField(merrGrdDns, -5, MinGridDensity, MaxGridDensity); });
    connect(sbrrGrdDns, &SpinButton::upClicked, this,
            [this] { StepField(merrGrdDns, 5, MinGridDensity, MaxGridDensity); });
    connect(sbwfGrdDns, &SpinButton::downClicked, this,
            [this] { StepField(mewfGrdDns, -5, MinGridDensity, MaxGridDensity); });
    connect(sbwfGrdDns, &SpinButton::upClicked, this,
            [this] { StepField(mewfGrdDns, 5, MinGridDensity, MaxGridDensity); });

    connect(bVisualsUpdate, &QPushButton::clicked, this, &TForm1::bVisualsUpdateClick);
}

// A mode that shows neither positive nor negative values would show nothing: the box just
// cleared is checked again when its partner is off.
void TForm1::KeepOneOfPair(QCheckBox* clicked, QCheckBox* other) {
    if (!other->isChecked())
        clicked->setChecked(true);
}

void TForm1::cbShwPrgClick() {
    Scene().ShwPrg = cbShwPrg->isChecked();
}

// The radio buttons only move the accelerators of four check boxes to the chosen group.
void TForm1::rbRenderClick() {
    cbrrColDifVal->setText(QStringLiteral("&Color differended values"));
    cbrrShwNegVal->setText(QStringLiteral("Show &negative values"));
    cbrrShwPosVal->setText(QStringLiteral("Show &positive values"));
    cbrrShwDefSet->setText(QStringLiteral("Show &definition set"));
    cbwfColDifVal->setText(QStringLiteral("Color differended values"));
    cbwfShwNegVal->setText(QStringLiteral("Show negative values"));
    cbwfShwPosVal->setText(QStringLiteral("Show positive values"));
    cbwfShwDefSet->setText(QStringLiteral("Show definition set"));
}

void TForm1::rbWireframeClick() {
    cbrrColDifVal->setText(QStringLiteral("Color differended values"));
    cbrrShwNegVal->setText(QStringLiteral("Show negative values"));
    cbrrShwPosVal->setText(QStringLiteral("Show positive values"));
    cbrrShwDefSet->setText(QStringLiteral("Show definition set"));
    cbwfColDifVal->setText(QStringLiteral("&Color differended values"));
    cbwfShwNegVal->setText(QStringLiteral("Show &negative values"));
    cbwfShwPosVal->setText(QStringLiteral("Show &positive values"));
    cbwfShwDefSet->setText(QStringLiteral("Show &definition set"));
}

// An incomplete number is never left standing: the value last applied comes back at once.
void TForm1::RestoreIncompleteBaseSize(MaskEdit* field, int stored) {
    if (field->maskedText().contains(QLatin1Char(' ')))
        field->setText(QString::number(stored));
}

// A density has two digits and no leading zero.
void TForm1::RestoreIncompleteDensity(MaskEdit* field, int stored) {
    const QString text = field->maskedText();
    if (text.contains(QLatin1Char(' ')) || text.startsWith(QLatin1Char('0')))
        field->setText(QString::number(stored));
}

// An arrow steps the field's number while the result stays within low..high (only the bound in
// the direction of the step is checked: a typed value below it can still be stepped up).
void TForm1::StepField(MaskEdit* field, int step, int low, int high) {
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    const int next = field->value() + step;
    if ((step < 0 && next >= low) || (step > 0 && next <= high))
        field->setText(QString::number(next));
}

// Applies the page. Each mode has a change mark; only a change in the mode being drawn asks for
// a repaint, and a new density resamples its grid at once.
void TForm1::bVisualsUpdateClick() {
    SceneState& s = Scene();
    bool render = false;
    bool wire = false;
    take(s.BasAllVis, cbBasAllVis->isChecked(), render);
    take(s.rrColDifVal, cbrrColDifVal->isChecked(), render);
    take(s.wfColDifVal, cbwfColDifVal->isChecked(), wire);
    take(s.rrShwNegVal, cbrrShwNegVal->isChecked(), render);
    take(s.wfShwNegVal, cbwfShwNegVal->isChecked(), wire);
    take(s.rrShwPosVal, cbrrShwPosVal->isChecked(), render);
    take(s.wfShwPosVal, cbwfShwPosVal->isChecked(), wire);
    take(s.rrShwDefSet, cbrrShwDefSet->isChecked(), render);
    take(s.wfShwDefSet, cbwfShwDefSet->isChecked(), wire);
    take(s.rrSmthBnds, cbrrSmthBnds->isChecked(), render);
    take(s.wfShwRngBox, cbwfShwRngBox->isChecked(), wire);
    take(s.rrBaseSize, int32_t(merrBaseSize->value()), render);
    take(s.wfBaseSize, int32_t(mewfBaseSize->value()), wire);
    bool renderDensity = false;
    take(s.GrdDns[0], int32_t(merrGrdDns->value()), renderDensity);
    if (renderDensity) {
        SampleRenderGrid(s);
        render = true;
    }
    bool wireDensity = false;
    take(s.GrdDns[1], int32_t(mewfGrdDns->value()), wireDensity);
    if (wireDensity) {
        SampleWireGrid(s);
        wire = true;
    }
    if ((render && s.DrawMode == dmRender) || (wire && s.DrawMode == dmWireframe))
        s.NeedRedraw = true;
}
