// The Views page: the definition set, a center and a radius per axis.

#include "MainUnit/FormControls.h"
#include "MainUnit/TForm1.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

QLineEdit* makeNumberField(QWidget* parent, int left, int top) {
    return placed(new QLineEdit(QStringLiteral("-"), parent), left, top, 65, 21);
}

} // namespace

void TForm1::BuildViewsPage() {
    // The blanks make the title run across the whole box.
    const QString title = QStringLiteral(" Definition set") + QString(66, QLatin1Char(' '));
    gbDefSet = placed(new QGroupBox(title, tsViews), 8, 8, 281, 116);
    QWidget* g = gbDefSet;
    laCenter = makeLabel(g, QStringLiteral("Center"), 16, 24);
    Label01 = makeLabel(g, QStringLiteral("- x:"), 48, 24);
    Label02 = makeLabel(g, QStringLiteral("- y:"), 48, 40);
    Label03 = makeLabel(g, QStringLiteral("- z:"), 48, 56);
    eCntX = makeNumberField(g, 64, 24);
    eCntY = makeNumberField(g, 64, 40);
    eCntZ = makeNumberField(g, 64, 56);
    laRadius = makeLabel(g, QStringLiteral("Radius"), 144, 24);
    Label04 = makeLabel(g, QStringLiteral("- x:"), 184, 24);
    Label05 = makeLabel(g, QStringLiteral("- y:"), 184, 40);
    Label06 = makeLabel(g, QStringLiteral("- z:"), 184, 56);
    eRadX = makeNumberField(g, 200, 24);
    eRadY = makeNumberField(g, 200, 40);
    eRadZ = makeNumberField(g, 200, 56);
    laDefSetEq = makeLabel(g, QStringLiteral("Equation:"), 16, 88);
    QPalette workspace = laDefSetEq->palette();
    workspace.setColor(QPalette::WindowText, workspace.color(QPalette::Mid));
    laDefSetEq->setPalette(workspace);
    eDefSetEq = placed(new QLineEdit(g), 64, 88, 201, 21);
    eDefSetEq->setEnabled(false);
    bViewsUpdate = placed(new QPushButton(QStringLiteral("&Update"), tsViews), 296, 104, 64, 20);
}
