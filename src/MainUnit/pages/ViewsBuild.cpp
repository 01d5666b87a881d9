// The Views page: the definition set, a center and a radius per axis.

#include "MainUnit/FormControls.h"
#include "MainUnit/pages/ViewsPage.h"
#include "model/FormatValue.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <array>

namespace {

// The fields are as tall as designed and stacked without covering each other.
constexpr int FieldHeight = 21;

// The designed columns of one vector: its caption, the "- x:" labels and the fields.
struct VectorColumns {
    int caption;
    int labels;
    int fields;
};

// A caption, then the fields of x, y and z one under the other, each behind its "- x:" label;
// the controls are stored where the pointers say. Each column stays where it was designed unless
// the text before it needs more room. Returns the right edge of the fields.
int makeVectorFields(QWidget* parent, const QString& caption, VectorColumns at, int fieldWidth,
                     QLabel*& captionLabel, const std::array<QLabel**, 3>& labels,
                     const std::array<QLineEdit**, 3>& fields) {
    const char* const names[3] = {"- x:", "- y:", "- z:"};
    captionLabel = makeLabel(parent, caption, at.caption, 24);
    const int labelsLeft = qMax(at.labels, rightOf(captionLabel, LabelGap));
    int fieldsLeft = at.fields;
    for (int k = 0; k < 3; ++k) {
        *labels[k] =
            makeLabel(parent, QString::fromLatin1(names[k]), labelsLeft, 24 + FieldHeight * k);
        fieldsLeft = qMax(fieldsLeft, rightOf(*labels[k], LabelGap));
    }
    for (int k = 0; k < 3; ++k)
        *fields[k] = placed(new QLineEdit(QStringLiteral("-"), parent), fieldsLeft,
                            24 + FieldHeight * k, fieldWidth, FieldHeight);
    return fieldsLeft + fieldWidth;
}

// As designed, or wide enough for the longest number the fields show: a tiny negative one.
int numberFieldWidth(const QWidget* parent) {
    const QString widest = QString::fromStdString(FormatValue(-1.094E-4950L));
    return qMax(65, fieldWidthFor(parent, widest));
}

} // namespace

ViewsPage::ViewsPage(SceneState& scene, QTabWidget* options) : scene_(scene) {
    options->addTab(this, QStringLiteral("Vie&ws"));
    BuildFields();
    connect(bViewsUpdate, &QPushButton::clicked, this, &ViewsPage::bViewsUpdateClick);
    connect(bFitZ, &QPushButton::clicked, this, &ViewsPage::bFitZClick);
}

void ViewsPage::BuildFields() {
    // The blanks make the title run across the whole box.
    const QString title = QStringLiteral(" Definition set") + QString(66, QLatin1Char(' '));
    gbDefSet = new QGroupBox(title, this);
    QWidget* g = gbDefSet;
    const int fieldWidth = numberFieldWidth(g);
    const int centerRight =
        makeVectorFields(g, QStringLiteral("Center"), {16, 48, 64}, fieldWidth, laCenter,
                         {&Label01, &Label02, &Label03}, {&eCntX, &eCntY, &eCntZ});
    // The radius keeps its designed distance from the center fields.
    const int radiusShift = qMax(0, centerRight + 15 - 144);
    const int radiusRight = makeVectorFields(
        g, QStringLiteral("Radius"), {144 + radiusShift, 184 + radiusShift, 200 + radiusShift},
        fieldWidth, laRadius, {&Label04, &Label05, &Label06}, {&eRadX, &eRadY, &eRadZ});
    laDefSetEq = makeLabel(g, QStringLiteral("Equation:"), 16, 88);
    QPalette workspace = laDefSetEq->palette();
    workspace.setColor(QPalette::WindowText, workspace.color(QPalette::Mid));
    laDefSetEq->setPalette(workspace);
    eDefSetEq = placed(new QLineEdit(g), qMax(64, rightOf(laDefSetEq, LabelGap)), 88, 201, 21);
    eDefSetEq->setEnabled(false);
    placed(gbDefSet, 8, 8, qMax(281, radiusRight + 16), 116);
    bViewsUpdate = placed(new QPushButton(QStringLiteral("&Update"), this),
                          qMax(296, rightOf(gbDefSet, 7)), 104, 64, 20);
    bFitZ = placed(new QPushButton(QStringLiteral("Fit &z"), this), bViewsUpdate->x(), 78, 64, 20);
}

QList<QWidget*> ViewsPage::TabChain() const {
    return {eCntX, eCntY, eCntZ, eRadX, eRadY, eRadZ, eDefSetEq, bFitZ, bViewsUpdate};
}
