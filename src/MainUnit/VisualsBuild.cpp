// The Visuals page: display options, base sizes and grid densities of both drawing modes.

#include "MainUnit/FormControls.h"
#include "MainUnit/FormTexts.h"
#include "MainUnit/MaskEdit.h"
#include "MainUnit/SpinButton.h"
#include "MainUnit/TForm1.h"
#include "model/DisplayOptions.h"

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

MaskEdit* makeMaskEdit(QWidget* parent, int digits, int value, int left, int top) {
    auto* field = placed(new MaskEdit(digits, parent), left, top, 23, 21);
    field->setText(QString::number(value));
    return field;
}

// The controls start with the options that the scene starts with.
const DisplayOptions Design;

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
    const ModeOptions& d = Design.rr;
    cbrrColDifVal = makeCheckBox(g, texts::ColDifValAtStart.Accelerated, 8, 24, 140, d.ColDifVal);
    cbrrShwPosVal = makeCheckBox(g, texts::ShwPosVal.Accelerated, 8, 40, 140, d.ShwPosVal);
    cbrrShwNegVal = makeCheckBox(g, texts::ShwNegVal.Accelerated, 8, 56, 140, d.ShwNegVal);
    cbrrShwDefSet = makeCheckBox(g, texts::ShwDefSet.Accelerated, 8, 72, 140, d.ShwDefSet);
    // Shown as the page was designed, never enabled: smooth bounds were not built.
    cbrrSmthBnds = makeCheckBox(g, "Smooth bounds", 8, 88, 140, false);
    cbrrSmthBnds->setEnabled(false);
    cbBasAllVis = makeCheckBox(g, "Bases &allways visible", 152, 72, 120, Design.BasAllVis);
    cbShwPrg = makeCheckBox(g, "Show progres&s", 152, 88, 97, ShwPrgAtStart);
    larrBaseSize = makeLabel<AccelLabel>(g, QStringLiteral("&Base size:"), 181, 24);
    merrBaseSize = makeMaskEdit(g, 1, d.BaseSize, 232, 24);
    sbrrBaseSize = makeSpinButton(g, 256, 24);
    laGridDens1 = makeLabel<AccelLabel>(g, QStringLiteral("&Gridlines density:"), 150, 48);
    merrGrdDns = makeMaskEdit(g, 2, d.GrdDns, 232, 48);
    sbrrGrdDns = makeSpinButton(g, 256, 48);
}

void TForm1::BuildWireframeGroup() {
    QWidget* g = gbWireframe;
    const ModeOptions& d = Design.wf;
    cbwfColDifVal = makeCheckBox(g, texts::ColDifValAtStart.Plain, 8, 24, 140, d.ColDifVal);
    cbwfShwPosVal = makeCheckBox(g, texts::ShwPosVal.Plain, 8, 40, 140, d.ShwPosVal);
    cbwfShwNegVal = makeCheckBox(g, texts::ShwNegVal.Plain, 8, 56, 140, d.ShwNegVal);
    cbwfShwDefSet = makeCheckBox(g, texts::ShwDefSet.Plain, 8, 72, 140, d.ShwDefSet);
    cbwfShwRngBox = makeCheckBox(g, "Show range bo&x", 8, 88, 140, Design.wfShwRngBox);
    lawfBaseSize = makeLabel(g, QStringLiteral("Base size:"), 176, 24);
    mewfBaseSize = makeMaskEdit(g, 1, d.BaseSize, 232, 24);
    sbwfBaseSize = makeSpinButton(g, 256, 24);
    laGridDens2 = makeLabel(g, QStringLiteral("Gridlines density:"), 150, 48);
    mewfGrdDns = makeMaskEdit(g, 2, d.GrdDns, 232, 48);
    sbwfGrdDns = makeSpinButton(g, 256, 48);
}
