// The Visuals page: display options, base sizes and grid densities of both drawing modes.

#include "MainUnit/FormControls.h"
#include "MainUnit/FormTexts.h"
#include "MainUnit/MaskEdit.h"
#include "MainUnit/SpinButton.h"
#include "MainUnit/TForm1.h"
#include "model/DisplayOptions.h"
#include "model/SceneState.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <array>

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

// The four boxes of both groups, top to bottom: colour by sign, positive, negative, definition
// set. The keyboard accelerators start in the render group.
void makeSignBoxes(QWidget* parent, const ModeOptions& d, bool accelerated,
                   const std::array<QCheckBox**, 4>& boxes) {
    const struct {
        const texts::Caption2& caption;
        bool checked;
    } rows[4] = {{texts::ColDifValAtStart, d.ColDifVal},
                 {texts::ShwPosVal, d.ShwPosVal},
                 {texts::ShwNegVal, d.ShwNegVal},
                 {texts::ShwDefSet, d.ShwDefSet}};
    for (int k = 0; k < 4; ++k) {
        const char* caption = accelerated ? rows[k].caption.Accelerated : rows[k].caption.Plain;
        *boxes[k] = makeCheckBox(parent, caption, 8, 24 + 16 * k, 140, rows[k].checked);
    }
}

// A field of one or two digits at `at`, with its arrows beside it; low..high are the values
// that can be typed.
void makeNumberRow(QWidget* parent, int digits, int low, int high, int value, QPoint at,
                   MaskEdit*& field, SpinButton*& arrows) {
    field = placed(new MaskEdit(digits, low, high, parent), at.x(), at.y(), 23, 21);
    field->setText(QString::number(value));
    arrows = placed(new SpinButton(parent), at.x() + 24, at.y(), 15, 23);
}

// The column of a group's number fields: as designed, unless a label before them ends later.
int numberColumn(const QLabel* baseSize, const QLabel* density) {
    return std::max({232, rightOf(baseSize, LabelGap), rightOf(density, LabelGap)});
}

// The controls start with the options that the scene starts with.
const DisplayOptions Design;

} // namespace

void TForm1::BuildVisualsPage() {
    // Five blanks leave a gap in the frame where the radio button lies over the title.
    gbRender = placed(new QGroupBox(QStringLiteral("     "), tsVisuals), 8, 8, 300, 116);
    gbWireframe = placed(new QGroupBox(QStringLiteral("     "), tsVisuals), 320, 8, 300, 116);
    rbRender = placed(new QRadioButton(QStringLiteral("&Render mode"), tsVisuals), 18, 8, 280, 17);
    rbWireframe =
        placed(new QRadioButton(QStringLiteral("Wire&frame mode"), tsVisuals), 332, 8, 280, 17);
    rbRender->setChecked(true);
    bVisualsUpdate =
        placed(new QPushButton(QStringLiteral("&Update"), tsVisuals), 624, 104, 64, 20);
    BuildRenderGroup();
    BuildWireframeGroup();
}

void TForm1::BuildRenderGroup() {
    QWidget* g = gbRender;
    const ModeOptions& d = Design.rr;
    makeSignBoxes(g, d, true, {&cbrrColDifVal, &cbrrShwPosVal, &cbrrShwNegVal, &cbrrShwDefSet});
    // Shown as the page was designed, never enabled: smooth bounds were not built.
    cbrrSmthBnds = makeCheckBox(g, "Smooth bounds", 8, 88, 140, false);
    cbrrSmthBnds->setEnabled(false);
    cbBasAllVis = makeCheckBox(g, "Bases &allways visible", 152, 72, 120, Design.BasAllVis);
    cbShwPrg = makeCheckBox(g, "Show progres&s", 152, 88, 97, Design.ShwPrg);
    larrBaseSize = makeLabel<AccelLabel>(g, QStringLiteral("&Base size:"), 181, 24);
    laGridDens1 = makeLabel<AccelLabel>(g, QStringLiteral("&Gridlines density:"), 150, 48);
    const int column = numberColumn(larrBaseSize, laGridDens1);
    makeNumberRow(g, 1, 0, MaxBaseSize, d.BaseSize, {column, 24}, merrBaseSize, sbrrBaseSize);
    makeNumberRow(g, 2, MinGridDensity, MaxGridDensity, d.GrdDns, {column, 48}, merrGrdDns,
                  sbrrGrdDns);
}

void TForm1::BuildWireframeGroup() {
    QWidget* g = gbWireframe;
    const ModeOptions& d = Design.wf;
    makeSignBoxes(g, d, false, {&cbwfColDifVal, &cbwfShwPosVal, &cbwfShwNegVal, &cbwfShwDefSet});
    cbwfShwRngBox = makeCheckBox(g, "Show range bo&x", 8, 88, 140, Design.wfShwRngBox);
    lawfBaseSize = makeLabel(g, QStringLiteral("Base size:"), 176, 24);
    laGridDens2 = makeLabel(g, QStringLiteral("Gridlines density:"), 150, 48);
    const int column = numberColumn(lawfBaseSize, laGridDens2);
    makeNumberRow(g, 1, 0, MaxBaseSize, d.BaseSize, {column, 24}, mewfBaseSize, sbwfBaseSize);
    makeNumberRow(g, 2, MinGridDensity, MaxGridDensity, d.GrdDns, {column, 48}, mewfGrdDns,
                  sbwfGrdDns);
}
