// The Visuals page: what its controls do before and when Update applies them.

#include "MainUnit/pages/VisualsPage.h"

#include "MainUnit/FormTexts.h"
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
template <class Control> Control* controlOf(const QWidget* page, const DisplayOption& row) {
    auto* control = page->findChild<Control*>(QString::fromStdString(row.Control));
    if (!control)
        throw std::logic_error("the Visuals page has no control " + row.Control);
    return control;
}

} // namespace

void VisualsPage::ConnectHandlers() {
    ConnectOptionBoxes();
    connect(cbShwPrg, &QCheckBox::toggled, this, &VisualsPage::cbShwPrgClick);
    connect(rbRender, &QRadioButton::clicked, this, &VisualsPage::rbRenderClick);
    connect(rbWireframe, &QRadioButton::clicked, this, &VisualsPage::rbWireframeClick);

    for (MaskEdit* field : DigitFields())
        connect(field, &MaskEdit::editLeft, this, [this, field] { EndDigitEdit(field); });
    ConnectArrows(sbrrBaseSize, merrBaseSize);
    ConnectArrows(sbwfBaseSize, mewfBaseSize);
    ConnectArrows(sbrrGrdDns, merrGrdDns);
    ConnectArrows(sbwfGrdDns, mewfGrdDns);

    connect(bVisualsUpdate, &QPushButton::clicked, this, &VisualsPage::bVisualsUpdateClick);
}

// Each box of a pair keeps itself checked while its partner is off.
void VisualsPage::ConnectOptionBoxes() {
    for (const DisplayOption& row : displayOptionTable()) {
        const DisplayOption* partner = partnerOf(row);
        if (!partner)
            continue;
        QCheckBox* box = controlOf<QCheckBox>(this, row);
        QCheckBox* other = controlOf<QCheckBox>(this, *partner);
        connect(box, &QCheckBox::clicked, this, [this, box, other] { KeepOneOfPair(box, other); });
    }
}

// The arrows step the field by its option's step, within the bounds its row gives them.
void VisualsPage::ConnectArrows(SpinButton* arrows, MaskEdit* field) {
    const NumberBounds& b = optionOfControl(field->objectName().toStdString()).Bounds;
    connect(arrows, &SpinButton::downClicked, this,
            [this, field, b] { StepField(field, -b.Step, b.ArrowLow, b.High); });
    connect(arrows, &SpinButton::upClicked, this,
            [this, field, b] { StepField(field, b.Step, b.ArrowLow, b.High); });
}

// A mode that shows neither positive nor negative values would show nothing: the box just
// cleared is checked again when its partner is off.
void VisualsPage::KeepOneOfPair(QCheckBox* clicked, QCheckBox* other) {
    if (!other->isChecked())
        clicked->setChecked(true);
}

void VisualsPage::cbShwPrgClick() {
    scene_.Options.ShwPrg = cbShwPrg->isChecked();
}

// The radio buttons only move the accelerators of four check boxes to the chosen group, in the
// order render colour, negative, positive, definition set, then the same of the wireframe group.
void VisualsPage::rbRenderClick() {
    MoveAccelerators(true);
}

void VisualsPage::rbWireframeClick() {
    MoveAccelerators(false);
}

void VisualsPage::MoveAccelerators(bool toRender) {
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

std::vector<MaskEdit*> VisualsPage::DigitFields() const {
    std::vector<MaskEdit*> fields;
    for (const DisplayOption& row : displayOptionTable())
        if (row.Kind == OptionKind::Number)
            fields.push_back(controlOf<MaskEdit>(this, row));
    return fields;
}

// What the field's number was when Update last applied it.
int VisualsPage::AppliedValue(const MaskEdit* field) {
    return optionOfControl(field->objectName().toStdString()).Get(scene_.Options);
}

// The user is done with the field: a number that cannot be applied, incomplete or out of
// bounds, gives way to the value last applied.
void VisualsPage::EndDigitEdit(MaskEdit* field) {
    if (!field->acceptedValue())
        field->setText(QString::number(AppliedValue(field)));
}

// An arrow ends the edit, then steps the field's number while the result stays within low..high
// (only the bound in the direction of the step is checked: a typed value below it can still be
// stepped up). The number is left selected, so typing replaces it.
void VisualsPage::StepField(MaskEdit* field, int step, int low, int high) {
    field->setFocus(Qt::OtherFocusReason);
    EndDigitEdit(field);
    const int next = field->value() + step;
    if ((step < 0 && next >= low) || (step > 0 && next <= high))
        field->setText(QString::number(next));
    field->selectAll();
}

// The options as the controls hold them; the progress box, which applies at once, and the
// context menu's choices as in force.
DisplayOptions VisualsPage::VisualsOnPage() {
    DisplayOptions page = scene_.Options;
    for (const DisplayOption& row : displayOptionTable()) {
        if (row.Effect == OptionEffect::AtOnce || row.InMenu)
            continue;
        if (row.Kind == OptionKind::Box)
            row.Set(page, controlOf<QCheckBox>(this, row)->isChecked());
        else
            row.Set(page, controlOf<MaskEdit>(this, row)->value());
    }
    return page;
}

// Update: the page as it stands, both modes, is what the scene takes.
void VisualsPage::bVisualsUpdateClick() {
    for (MaskEdit* field : DigitFields())
        EndDigitEdit(field);
    ApplyVisuals(scene_, VisualsOnPage());
    emit applied();
}

void VisualsPage::ShowBoxesInForce() {
    for (const DisplayOption& row : displayOptionTable())
        if (row.Kind == OptionKind::Box && !row.InMenu)
            controlOf<QCheckBox>(this, row)->setChecked(row.Get(scene_.Options) != 0);
}

void VisualsPage::ShowFieldsInForce() {
    for (const DisplayOption& row : displayOptionTable())
        if (row.Kind == OptionKind::Number)
            controlOf<MaskEdit>(this, row)->setText(QString::number(row.Get(scene_.Options)));
}

QPushButton* VisualsPage::DefaultButtonFor(const QWidget* field) const {
    for (const QWidget* edit : {merrBaseSize, mewfBaseSize, merrGrdDns, mewfGrdDns})
        if (field == edit)
            return bVisualsUpdate;
    return nullptr;
}

void VisualsPage::TakeLabelAccelerator(int key) {
    if (key == Qt::Key_G)
        merrGrdDns->setFocus(Qt::ShortcutFocusReason);
    else if (key == Qt::Key_B)
        merrBaseSize->setFocus(Qt::ShortcutFocusReason);
}
