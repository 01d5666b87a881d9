// The Visuals page: display options, base sizes and grid densities of both drawing modes.

#include "MainUnit/FormControls.h"
#include "MainUnit/FormTexts.h"
#include "MainUnit/pages/VisualsPage.h"
#include "MainUnit/widgets/MaskEdit.h"
#include "MainUnit/widgets/SpinButton.h"
#include "model/DisplayOptionTable.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>

namespace {

QCheckBox* makeCheckBox(QWidget* parent, const char* caption, int left, int top, int width,
                        bool checked) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    // The designed width, or the caption's own when this system's font needs a few pixels more.
    // Rows are 16 pixels apart, so a box is 16 high and never covers the one below.
    placed(box, left, top, qMax(width, box->sizeHint().width()), 16);
    box->setChecked(checked);
    return box;
}

// The box of a display option, named after its control and checked as the option starts.
QCheckBox* makeOptionBox(QWidget* parent, const char* control, const char* caption, int left,
                         int top, int width) {
    QCheckBox* box =
        makeCheckBox(parent, caption, left, top, width, optionOfControl(control).Default != 0);
    box->setObjectName(QString::fromLatin1(control));
    return box;
}

// One of the four boxes of a group, in row k from the top: colour by sign, positive, negative,
// definition set. The keyboard accelerators start in the render group.
QCheckBox* makeSignBox(QWidget* parent, const char* control, const texts::Caption2& caption,
                       bool accelerated, int k) {
    return makeOptionBox(parent, control, accelerated ? caption.Accelerated : caption.Plain, 8,
                         24 + 16 * k, 140);
}

// The digit field of a number option at `at`, with its arrows beside it: as many digits as its
// largest value has, and the values that can be typed, as the option's row gives them.
void makeNumberRow(QWidget* parent, const char* control, QPoint at, MaskEdit*& field,
                   SpinButton*& arrows) {
    const DisplayOption& row = optionOfControl(control);
    const int digits = int(QString::number(row.Bounds.High).size());
    field = placed(new MaskEdit(digits, row.Bounds.Low, row.Bounds.High, parent), at.x(), at.y(),
                   23, 21);
    field->setObjectName(QString::fromLatin1(control));
    field->setText(QString::number(row.Default));
    arrows = placed(new SpinButton(parent), at.x() + 24, at.y(), 15, 23);
}

// The column of a group's number fields: as designed, unless a label before them ends later.
int numberColumn(const QLabel* baseSize, const QLabel* density) {
    return std::max({232, rightOf(baseSize, LabelGap), rightOf(density, LabelGap)});
}

} // namespace

VisualsPage::VisualsPage(SceneState& scene, QTabWidget* options) : scene_(scene) {
    options->addTab(this, QStringLiteral("&Visuals"));
    BuildGroups();
    BuildRenderGroup();
    BuildWireframeGroup();
    ConnectHandlers();
}

void VisualsPage::BuildGroups() {
    // Five blanks leave a gap in the frame where the radio button lies over the title.
    gbRender = placed(new QGroupBox(QStringLiteral("     "), this), 8, 8, 300, 116);
    gbWireframe = placed(new QGroupBox(QStringLiteral("     "), this), 320, 8, 300, 116);
    rbRender = placed(new QRadioButton(QStringLiteral("&Render mode"), this), 18, 8, 280, 17);
    rbWireframe =
        placed(new QRadioButton(QStringLiteral("Wire&frame mode"), this), 332, 8, 280, 17);
    rbRender->setChecked(true);
    bVisualsUpdate = placed(new QPushButton(QStringLiteral("&Update"), this), 624, 104, 64, 20);
}

void VisualsPage::BuildRenderGroup() {
    QWidget* g = gbRender;
    cbrrColDifVal = makeSignBox(g, "cbrrColDifVal", texts::ColDifValAtStart, true, 0);
    cbrrShwPosVal = makeSignBox(g, "cbrrShwPosVal", texts::ShwPosVal, true, 1);
    cbrrShwNegVal = makeSignBox(g, "cbrrShwNegVal", texts::ShwNegVal, true, 2);
    cbrrShwDefSet = makeSignBox(g, "cbrrShwDefSet", texts::ShwDefSet, true, 3);
    // Shown as the page was designed, never enabled: smooth bounds were not built.
    cbrrSmthBnds = makeCheckBox(g, "Smooth bounds", 8, 88, 140, false);
    cbrrSmthBnds->setEnabled(false);
    cbBasAllVis = makeOptionBox(g, "cbBasAllVis", "Bases &allways visible", 152, 72, 120);
    cbShwPrg = makeOptionBox(g, "cbShwPrg", "Show progres&s", 152, 88, 97);
    larrBaseSize = makeLabel<AccelLabel>(g, QStringLiteral("&Base size:"), 181, 24);
    laGridDens1 = makeLabel<AccelLabel>(g, QStringLiteral("&Gridlines density:"), 150, 48);
    const int column = numberColumn(larrBaseSize, laGridDens1);
    makeNumberRow(g, "merrBaseSize", {column, 24}, merrBaseSize, sbrrBaseSize);
    makeNumberRow(g, "merrGrdDns", {column, 48}, merrGrdDns, sbrrGrdDns);
}

void VisualsPage::BuildWireframeGroup() {
    QWidget* g = gbWireframe;
    cbwfColDifVal = makeSignBox(g, "cbwfColDifVal", texts::ColDifValAtStart, false, 0);
    cbwfShwPosVal = makeSignBox(g, "cbwfShwPosVal", texts::ShwPosVal, false, 1);
    cbwfShwNegVal = makeSignBox(g, "cbwfShwNegVal", texts::ShwNegVal, false, 2);
    cbwfShwDefSet = makeSignBox(g, "cbwfShwDefSet", texts::ShwDefSet, false, 3);
    cbwfShwRngBox = makeOptionBox(g, "cbwfShwRngBox", "Show range bo&x", 8, 88, 140);
    lawfBaseSize = makeLabel(g, QStringLiteral("Base size:"), 176, 24);
    laGridDens2 = makeLabel(g, QStringLiteral("Gridlines density:"), 150, 48);
    const int column = numberColumn(lawfBaseSize, laGridDens2);
    makeNumberRow(g, "mewfBaseSize", {column, 24}, mewfBaseSize, sbwfBaseSize);
    makeNumberRow(g, "mewfGrdDns", {column, 48}, mewfGrdDns, sbwfGrdDns);
}

QList<QWidget*> VisualsPage::TabChain() const {
    return {rbRender,     rbWireframe,   cbrrColDifVal, cbrrShwPosVal, cbrrShwNegVal, cbrrShwDefSet,
            cbrrSmthBnds, merrBaseSize,  sbrrBaseSize,  merrGrdDns,    sbrrGrdDns,    cbShwPrg,
            cbBasAllVis,  cbwfColDifVal, cbwfShwPosVal, cbwfShwNegVal, cbwfShwDefSet, cbwfShwRngBox,
            mewfBaseSize, sbwfBaseSize,  mewfGrdDns,    sbwfGrdDns,    bVisualsUpdate};
}
