// The Visuals page: display options, base sizes and grid densities of both drawing modes.

#include "MainUnit/FormControls.h"
#include "MainUnit/MaskEdit.h"
#include "MainUnit/SpinButton.h"
#include "MainUnit/TForm1.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

QCheckBox* makeCheckBox(QWidget* parent, const char* caption, int left, int top, int width,
                        bool checked) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    // The designed width, or the caption's own when this system's font needs a few pixels more.
    placed(box, left, top, qMax(width, box->sizeHint().width()), 17);
    box->setChecked(checked);
    return box;
}

MaskEdit* makeMaskEdit(QWidget* parent, int digits, const char* text, int left, int top) {
    auto* field = placed(new MaskEdit(digits, parent), left, top, 23, 21);
    field->setText(QString::fromLatin1(text));
    return field;
}

SpinButton* makeSpinButton(QWidget* parent, int left, int top) {
    return placed(new SpinButton(parent), left, top, 15, 23);
}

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
    cbrrColDifVal = makeCheckBox(g, "&Color differented values", 8, 24, 140, false);
    cbrrShwPosVal = makeCheckBox(g, "Show &positive values", 8, 40, 140, true);
    cbrrShwNegVal = makeCheckBox(g, "Show &negative values", 8, 56, 140, true);
    cbrrShwDefSet = makeCheckBox(g, "Show &definition set", 8, 72, 140, true);
    cbrrSmthBnds = makeCheckBox(g, "Smooth bounds", 8, 88, 140, false);
    cbrrSmthBnds->setEnabled(false);
    cbBasAllVis = makeCheckBox(g, "Bases &allways visible", 152, 72, 120, true);
    cbShwPrg = makeCheckBox(g, "Show progres&s", 152, 88, 97, false);
    larrBaseSize = makeLabel<AccelLabel>(g, QStringLiteral("&Base size:"), 181, 24);
    merrBaseSize = makeMaskEdit(g, 1, "5", 232, 24);
    sbrrBaseSize = makeSpinButton(g, 256, 24);
    laGridDens1 = makeLabel<AccelLabel>(g, QStringLiteral("&Gridlines density:"), 150, 48);
    merrGrdDns = makeMaskEdit(g, 2, "30", 232, 48);
    sbrrGrdDns = makeSpinButton(g, 256, 48);
}

void TForm1::BuildWireframeGroup() {
    QWidget* g = gbWireframe;
    cbwfColDifVal = makeCheckBox(g, "Color differented values", 8, 24, 140, false);
    cbwfShwPosVal = makeCheckBox(g, "Show positive values", 8, 40, 140, true);
    cbwfShwNegVal = makeCheckBox(g, "Show negative values", 8, 56, 140, true);
    cbwfShwDefSet = makeCheckBox(g, "Show definition set", 8, 72, 140, true);
    cbwfShwRngBox = makeCheckBox(g, "Show range bo&x", 8, 88, 140, true);
    lawfBaseSize = makeLabel(g, QStringLiteral("Base size:"), 176, 24);
    mewfBaseSize = makeMaskEdit(g, 1, "5", 232, 24);
    sbwfBaseSize = makeSpinButton(g, 256, 24);
    laGridDens2 = makeLabel(g, QStringLiteral("Gridlines density:"), 150, 48);
    mewfGrdDns = makeMaskEdit(g, 2, "20", 232, 48);
    sbwfGrdDns = makeSpinButton(g, 256, 48);
}
