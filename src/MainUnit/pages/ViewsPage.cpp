// The Views page: what its fields show, and what its Update applies.

#include "MainUnit/pages/ViewsPage.h"

#include "MainUnit/DecimalSeparator.h"
#include "model/DecimalText.h"
#include "model/FitZ.h"
#include "model/FormatValue.h"
#include "model/PageCommands.h"
#include "model/SceneState.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

std::optional<Extended> typedNumber(const QLineEdit* field) {
    return readDecimal(field->text().toStdString(), DecimalNotation::Typed);
}

// A field shows the value in force after an update, with "." as its decimal mark.
void showInForce(QLineEdit* field, Extended value, char separator) {
    field->setText(QString::fromStdString(CommaToPoint(FormatValue(value, separator))));
}

} // namespace

QPushButton* ViewsPage::DefaultButtonFor(const QWidget* field) const {
    for (const QWidget* edit : {eCntX, eCntY, eCntZ, eRadX, eRadY, eRadZ})
        if (field == edit)
            return bViewsUpdate;
    return nullptr;
}

void ViewsPage::ShowCenter(bool x, bool y, bool z) {
    const char sep = decimalSeparatorOf(*this);
    if (x)
        eCntX->setText(QString::fromStdString(FormatValue(scene_.Center.x, sep)));
    if (y)
        eCntY->setText(QString::fromStdString(FormatValue(scene_.Center.y, sep)));
    if (z)
        eCntZ->setText(QString::fromStdString(FormatValue(scene_.Center.z, sep)));
}

void ViewsPage::ShowRadius() {
    const char sep = decimalSeparatorOf(*this);
    eRadX->setText(QString::fromStdString(FormatValue(scene_.Radius.x, sep)));
    eRadY->setText(QString::fromStdString(FormatValue(scene_.Radius.y, sep)));
    eRadZ->setText(QString::fromStdString(FormatValue(scene_.Radius.z, sep)));
}

void ViewsPage::ShowInForce() {
    ShowCenter(true, true, true);
    ShowRadius();
}

// What the fields do not hold as a number, and a radius of 0, is not taken; every field then
// shows the value in force.
// Where no sample has a value nothing changes, and the fields keep what was typed.
void ViewsPage::bFitZClick() {
    if (!fitZToSurface(scene_))
        return;
    ShowInForce();
    emit applied();
}

void ViewsPage::bViewsUpdateClick() {
    SceneState& s = scene_;
    QLineEdit* centers[3] = {eCntX, eCntY, eCntZ};
    QLineEdit* radii[3] = {eRadX, eRadY, eRadZ};
    DefinitionSetEntry entry;
    for (int axis = 0; axis < 3; ++axis) {
        entry.Center[axis] = typedNumber(centers[axis]);
        entry.Radius[axis] = typedNumber(radii[axis]);
    }
    applyViews(s, entry);
    const char sep = decimalSeparatorOf(*this);
    const Extended* inForce[6] = {&s.Center.x, &s.Center.y, &s.Center.z,
                                  &s.Radius.x, &s.Radius.y, &s.Radius.z};
    QLineEdit* fields[6] = {eCntX, eCntY, eCntZ, eRadX, eRadY, eRadZ};
    for (int k = 0; k < 6; ++k)
        showInForce(fields[k], *inForce[k], sep);
    emit applied();
}
