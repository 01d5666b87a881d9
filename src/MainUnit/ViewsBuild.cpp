// The Views page: the definition set, a center and a radius per axis.

#include "MainUnit/FormControls.h"
#include "MainUnit/TForm1.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <array>

namespace {

QLineEdit* makeNumberField(QWidget* parent, int left, int top) {
    return placed(new QLineEdit(QStringLiteral("-"), parent), left, top, 65, 21);
}

// A caption, then the fields of x, y and z one under the other, each behind its "- x:" label;
// the controls are stored where the pointers say.
void makeVectorFields(QWidget* parent, const QString& caption, int captionLeft, int fieldsLeft,
                      QLabel*& captionLabel, const std::array<QLabel**, 3>& labels,
                      const std::array<QLineEdit**, 3>& fields) {
    const char* const names[3] = {"- x:", "- y:", "- z:"};
    captionLabel = makeLabel(parent, caption, captionLeft, 24);
    for (int k = 0; k < 3; ++k)
        *labels[k] = makeLabel(parent, QString::fromLatin1(names[k]), fieldsLeft - 16, 24 + 16 * k);
    for (int k = 0; k < 3; ++k)
        *fields[k] = makeNumberField(parent, fieldsLeft, 24 + 16 * k);
}

} // namespace

void TForm1::BuildViewsPage() {
    // The blanks make the title run across the whole box.
    const QString title = QStringLiteral(" Definition set") + QString(66, QLatin1Char(' '));
    gbDefSet = placed(new QGroupBox(title, tsViews), 8, 8, 281, 116);
    QWidget* g = gbDefSet;
    makeVectorFields(g, QStringLiteral("Center"), 16, 64, laCenter, {&Label01, &Label02, &Label03},
                     {&eCntX, &eCntY, &eCntZ});
    makeVectorFields(g, QStringLiteral("Radius"), 144, 200, laRadius,
                     {&Label04, &Label05, &Label06}, {&eRadX, &eRadY, &eRadZ});
    laDefSetEq = makeLabel(g, QStringLiteral("Equation:"), 16, 88);
    QPalette workspace = laDefSetEq->palette();
    workspace.setColor(QPalette::WindowText, workspace.color(QPalette::Mid));
    laDefSetEq->setPalette(workspace);
    eDefSetEq = placed(new QLineEdit(g), 64, 88, 201, 21);
    eDefSetEq->setEnabled(false);
    bViewsUpdate = placed(new QPushButton(QStringLiteral("&Update"), tsViews), 296, 104, 64, 20);
}
