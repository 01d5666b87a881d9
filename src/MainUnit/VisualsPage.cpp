// The Visuals page: what its controls do before and when Update applies them.

#include "MainUnit/FormTexts.h"
#include "MainUnit/MaskEdit.h"
#include "MainUnit/SpinButton.h"
#include "MainUnit/TForm1.h"
#include "model/PageCommands.h"
#include "model/SceneState.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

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

    for (MaskEdit* field : DigitFields())
        connect(field, &MaskEdit::editLeft, this, [this, field] { EndDigitEdit(field); });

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
    Scene().Options.ShwPrg = cbShwPrg->isChecked();
}

// The radio buttons only move the accelerators of four check boxes to the chosen group, in the
// order render colour, negative, positive, definition set, then the same of the wireframe group.
void TForm1::rbRenderClick() {
    MoveAccelerators(true);
}

void TForm1::rbWireframeClick() {
    MoveAccelerators(false);
}

void TForm1::MoveAccelerators(bool toRender) {
    const struct {
        QCheckBox* box;
        const texts::Caption2& caption;
        bool accelerated;
    } boxes[] = {
        {cbrrColDifVal, texts::ColDifVal, toRender},  {cbrrShwNegVal, texts::ShwNegVal, toRender},
        {cbrrShwPosVal, texts::ShwPosVal, toRender},  {cbrrShwDefSet, texts::ShwDefSet, toRender},
        {cbwfColDifVal, texts::ColDifVal, !toRender}, {cbwfShwNegVal, texts::ShwNegVal, !toRender},
        {cbwfShwPosVal, texts::ShwPosVal, !toRender}, {cbwfShwDefSet, texts::ShwDefSet, !toRender},
    };
    for (const auto& b : boxes)
        b.box->setText(
            QString::fromLatin1(b.accelerated ? b.caption.Accelerated : b.caption.Plain));
}

// The render and wireframe base sizes, then the render and wireframe densities.
std::array<MaskEdit*, 4> TForm1::DigitFields() const {
    return {merrBaseSize, mewfBaseSize, merrGrdDns, mewfGrdDns};
}

// What the field's number was when Update last applied it.
int TForm1::AppliedValue(const MaskEdit* field) {
    const DisplayOptions& o = Scene().Options;
    if (field == merrBaseSize)
        return o.rr.BaseSize;
    if (field == mewfBaseSize)
        return o.wf.BaseSize;
    return field == merrGrdDns ? o.rr.GrdDns : o.wf.GrdDns;
}

// The user is done with the field: a number that cannot be applied, incomplete or out of
// bounds, gives way to the value last applied.
void TForm1::EndDigitEdit(MaskEdit* field) {
    if (!field->acceptedValue())
        field->setText(QString::number(AppliedValue(field)));
}

// An arrow ends the edit, then steps the field's number while the result stays within low..high
// (only the bound in the direction of the step is checked: a typed value below it can still be
// stepped up). The number is left selected, so typing replaces it.
void TForm1::StepField(MaskEdit* field, int step, int low, int high) {
    field->setFocus(Qt::OtherFocusReason);
    EndDigitEdit(field);
    const int next = field->value() + step;
    if ((step < 0 && next >= low) || (step > 0 && next <= high))
        field->setText(QString::number(next));
    field->selectAll();
}

// Update: the page as it stands, both modes, is what the scene takes.
void TForm1::bVisualsUpdateClick() {
    for (MaskEdit* field : DigitFields())
        EndDigitEdit(field);
    DisplayOptions page = Scene().Options;
    page.BasAllVis = cbBasAllVis->isChecked();
    page.wfShwRngBox = cbwfShwRngBox->isChecked();
    page.rr = {cbrrColDifVal->isChecked(),     cbrrShwNegVal->isChecked(),
               cbrrShwPosVal->isChecked(),     cbrrShwDefSet->isChecked(),
               int32_t(merrBaseSize->value()), int32_t(merrGrdDns->value())};
    page.wf = {cbwfColDifVal->isChecked(),     cbwfShwNegVal->isChecked(),
               cbwfShwPosVal->isChecked(),     cbwfShwDefSet->isChecked(),
               int32_t(mewfBaseSize->value()), int32_t(mewfGrdDns->value())};
    ApplyVisuals(Scene(), page);
    ShowValueNote();
}
