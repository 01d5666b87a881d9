// The Views page, the refresh of both option pages when the options area gets the focus, and
// the hidden integration button.

#include "MainUnit/DecimalText.h"
#include "MainUnit/MaskEdit.h"
#include "MainUnit/TForm1.h"
#include "model/FormatValue.h"
#include "model/Integration.h"
#include "model/Sampling.h"
#include "model/SceneState.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Reads the field into value; unreadable text, and a refused value, leave it as it was. Either
// way the field then shows the value in force, with "." as its decimal mark.
void readField(QLineEdit* field, Extended& value, bool refuseZero, char separator) {
    const std::optional<Extended> typed = ReadDecimal(field->text().toStdString());
    if (typed && !(refuseZero && *typed == 0))
        value = *typed;
    field->setText(QString::fromStdString(CommaToPoint(FormatValue(value, separator))));
}

} // namespace

void TForm1::ConnectViewsHandlers() {
    connect(bViewsUpdate, &QPushButton::clicked, this, &TForm1::bViewsUpdateClick);
}

// The fields of both option pages show what is in force; typing not yet applied is dropped.
void TForm1::pcOptionsEnter() {
    const SceneState& s = Scene();
    merrGrdDns->setText(QString::number(s.GrdDns[0]));
    mewfGrdDns->setText(QString::number(s.GrdDns[1]));
    merrBaseSize->setText(QString::number(s.rrBaseSize));
    mewfBaseSize->setText(QString::number(s.wfBaseSize));
    ShowCenter(true, true, true);
    ShowRadius();
}

// A radius of 0 would leave the set without extent along its axis, so it is refused like text
// that is not a number.
void TForm1::bViewsUpdateClick() {
    SceneState& s = Scene();
    const char sep = DecimalSeparator();
    readField(eCntX, s.Center.x, false, sep);
    readField(eCntY, s.Center.y, false, sep);
    readField(eCntZ, s.Center.z, false, sep);
    readField(eRadX, s.Radius.x, true, sep);
    readField(eRadY, s.Radius.y, true, sep);
    readField(eRadZ, s.Radius.z, true, sep);
    UpdateScale(s);
    s.RestRadius = s.Radius;
    ResampleCurrent(s);
    s.NeedRedraw = true;
}

void TForm1::bIntegrateClick() {
    SetCaption(laResult, QString::fromStdString(IntegrationCaption(Scene(), DecimalSeparator())));
}
