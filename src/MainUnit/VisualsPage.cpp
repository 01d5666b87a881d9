// The Visuals page: what its controls do before and when Update applies them.

#include "MainUnit/FormTexts.h"
#include "MainUnit/TForm1.h"
#include "MainUnit/widgets/MaskEdit.h"
#include "MainUnit/widgets/SpinButton.h"
#include "model/DisplayOptionTable.h"
#include "model/PageCommands.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <stdexcept>
#include <vector>

namespace {

// The control that shows the option; every row has one on the page.
template <class Control> Control* controlOf(const QWidget* form, const DisplayOption& row) {
    auto* control = form->findChild<Control*>(QString::fromStdString(row.Control));
    if (!control)
        throw std::logic_error("the Visuals page has no control " + row.Control);
    return control;
}

} // namespace

void TForm1::ConnectVisualsHandlers() {
    ConnectOptionBoxes();
    connect(cbShwPrg, &QCheckBox::toggled, this, &TForm1::cbShwPrgClick);
    connect(rbRender, &QRadioButton::clicked, this, &TForm1::rbRenderClick);
    connect(rbWireframe, &QRadioButton::clicked, this, &TForm1::rbWireframeClick);

    for (MaskEdit* field : DigitFields())
        connect(field, &MaskEdit::editLeft, this, [this, field] { EndDigitEdit(field); });
    ConnectArrows(sbrrBaseSize, merrBaseSize);
    ConnectArrows(sbwfBaseSize, mewfBaseSize);
    ConnectArrows(sbrrGrdDns, merrGrdDns);
    ConnectArrows(sbwfGrdDns, mewfGrdDns);

    connect(bVisualsUpdate, &QPushButton::clicked, this, &TForm1::bVisualsUpdateClick);
}

// Each box of a pair keeps itself checked while its partner is off.
void TForm1::ConnectOptionBoxes() {
    for (const DisplayOption& row : DisplayOptionTable()) {
        const DisplayOption* partner = PartnerOf(row);
        if (!partner)
            continue;
        QCheckBox* box = controlOf<QCheckBox>(this, row);
        QCheckBox* other = controlOf<QCheckBox>(this, *partner);
        connect(box, &QCheckBox::clicked, this, [this, box, other] { KeepOneOfPair(box, other); });
    }
}

// The arrows step the field by its option's step, within the bounds its row gives them.
void TForm1::ConnectArrows(SpinButton* arrows, MaskEdit* field) {
    const NumberBounds& b = OptionOfControl(field->objectName().toStdString()).Bounds;
    connect(arrows, &SpinButton::downClicked, this,
            [this, field, b] { StepField(field, -b.Step, b.ArrowLow, b.High); });
    connect(arrows, &SpinButton::upClicked, this,
            [this, field, b] { StepField(field, b.Step, b.ArrowLow, b.High); });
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

// The digit fields of the number options, as the table lists them.
std::vector<MaskEdit*> TForm1::DigitFields() const {
    std::vector<MaskEdit*> fields;
    for (const DisplayOption& row : DisplayOptionTable())
        if (row.Kind == OptionKind::Number)
            fields.push_back(controlOf<MaskEdit>(this, row));
    return fields;
}

// What the field's number was when Update last applied it.
int TForm1::AppliedValue(const MaskEdit* field) {
    return OptionOfControl(field->objectName().toStdString()).Get(Scene().Options);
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

// The options as the controls hold them; the progress box, which applies at once, as in force.
DisplayOptions TForm1::VisualsOnPage() {
    DisplayOptions page = Scene().Options;
    for (const DisplayOption& row : DisplayOptionTable()) {
        if (row.Effect == OptionEffect::AtOnce)
            continue;
        if (row.Kind == OptionKind::Box)
            row.Set(page, controlOf<QCheckBox>(this, row)->isChecked());
        else
            row.Set(page, controlOf<MaskEdit>(this, row)->value());
    }
    return page;
}

// Update: the page as it stands, both modes, is what the scene takes.
void TForm1::bVisualsUpdateClick() {
    for (MaskEdit* field : DigitFields())
        EndDigitEdit(field);
    ApplyVisuals(Scene(), VisualsOnPage());
    ShowValueNote();
}

// The check boxes show the options in force, so that the next Update keeps them.
void TForm1::ShowVisualsInForce() {
    for (const DisplayOption& row : DisplayOptionTable())
        if (row.Kind == OptionKind::Box)
            controlOf<QCheckBox>(this, row)->setChecked(row.Get(Scene().Options) != 0);
}

// The digit fields show the numbers in force; typing not yet applied is dropped.
void TForm1::ShowVisualsFieldsInForce() {
    for (const DisplayOption& row : DisplayOptionTable())
        if (row.Kind == OptionKind::Number)
            controlOf<MaskEdit>(this, row)->setText(QString::number(row.Get(Scene().Options)));
}
