// The Views page, the refresh of both option pages when the options area gets the focus, and
// the hidden integration button.

#include "MainUnit/MaskEdit.h"
#include "MainUnit/TForm1.h"
#include "model/DecimalText.h"
#include "model/FormatValue.h"
#include "model/Integration.h"
#include "model/PageCommands.h"
#include "model/SceneState.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

std::optional<Extended> typedNumber(const QLineEdit* field) {
    return ReadDecimal(field->text().toStdString(), DecimalNotation::Typed);
}

// A field shows the value in force after an update, with "." as its decimal mark.
void showInForce(QLineEdit* field, Extended value, char separator) {
    field->setText(QString::fromStdString(CommaToPoint(FormatValue(value, separator))));
}

} // namespace

void TForm1::ConnectViewsHandlers() {
    connect(bViewsUpdate, &QPushButton::clicked, this, &TForm1::bViewsUpdateClick);
}

// The fields of both option pages show what is in force; typing not yet applied is dropped.
void TForm1::pcOptionsEnter() {
    ShowVisualsFieldsInForce();
    ShowCenter(true, true, true);
    ShowRadius();
}

// What the fields do not hold as a number, and a radius of 0, is not taken; every field then
// shows the value in force.
void TForm1::bViewsUpdateClick() {
    SceneState& s = Scene();
    QLineEdit* centers[3] = {eCntX, eCntY, eCntZ};
    QLineEdit* radii[3] = {eRadX, eRadY, eRadZ};
    DefinitionSetEntry entry;
    for (int axis = 0; axis < 3; ++axis) {
        entry.Center[axis] = typedNumber(centers[axis]);
        entry.Radius[axis] = typedNumber(radii[axis]);
    }
    ApplyViews(s, entry);
    const char sep = DecimalSeparator();
    const Extended* inForce[6] = {&s.Center.x, &s.Center.y, &s.Center.z,
                                  &s.Radius.x, &s.Radius.y, &s.Radius.z};
    QLineEdit* fields[6] = {eCntX, eCntY, eCntZ, eRadX, eRadY, eRadZ};
    for (int k = 0; k < 6; ++k)
        showInForce(fields[k], *inForce[k], sep);
    ShowValueNote();
}

void TForm1::bIntegrateClick() {
    SetCaption(laResult, QString::fromStdString(IntegrationCaption(Scene(), DecimalSeparator())));
}
