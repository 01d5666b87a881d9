// The Equation page: what the equation language offers, and the hidden integration button.

#include "MainUnit/pages/EquationPage.h"

#include "MainUnit/DecimalSeparator.h"
#include "MainUnit/FormControls.h"
#include "MainUnit/FormTexts.h"
#include "model/EquationEntry.h"
#include "model/Integration.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <iterator>

namespace {

QFont memoFont() {
    return fontOf({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
                  QFont::Monospace, 12);
}

// The array is taken by reference so that its length N is deduced: the loop below covers exactly
// the entries of each table, and one that has decayed to a pointer doesn't compile.
template <size_t N>
QPlainTextEdit* makeMemo(QWidget* parent, const char* const (&lines)[N], int left, int top,
                         int width) {
    auto* memo = placed(new QPlainTextEdit(parent), left, top, width, 100);
    memo->setReadOnly(true);
    memo->setFont(memoFont());
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Read-only lists: reachable with the mouse, passed over by the Tab key.
    memo->setFocusPolicy(Qt::ClickFocus);
    // The line breaks go only between entries, so three entries give two breaks and the list
    // doesn't end in an empty line.
    QStringList text;
    for (const char* line : lines) {
        text << QString::fromLatin1(line);
    }
    memo->setPlainText(text.join(QLatin1Char('\n')));
    return memo;
}

} // namespace

// addTab hands the page to the tab widget as its parent, and the controls are children of the
// page, so Qt deletes them all. The scene is held by reference and must outlive the page.
EquationPage::EquationPage(SceneState& scene, QTabWidget* options) : scene_(scene) {
    options->addTab(this, QStringLiteral("&Equation"));
    laSupOp = makeLabel(this, QStringLiteral("Supported operations:"), 8, 8);
    mSupOp = makeMemo(this, texts::SupportedOperations, 8, 24, 100);
    laSupCon = makeLabel(this, QStringLiteral("Supported constants:"), 120, 8);
    mSupCon = makeMemo(this, texts::SupportedConstants, 120, 24, 200);
    laSupFun = makeLabel(this, QStringLiteral("Supported functions:"), 328, 8);
    mSupFun = makeMemo(this, texts::SupportedFunctions, 328, 24, 300);
    cbStrict =
        placed(new QCheckBox(QString::fromLatin1(texts::StrictCaption), this), 500, 6, 190, 17);
    cbStrict->setToolTip(QString::fromLatin1(texts::StrictHint));
    // Connected to clicked, not toggled: setChecked in ShowRulesInForce doesn't emit clicked, so
    // showing the rules never sets them again.
    connect(cbStrict, &QCheckBox::clicked, this, &EquationPage::cbStrictClick);
    laTime1 = makeLabel(this, QString(), 576, 24);
    laTime2 = makeLabel(this, QString(), 576, 64);
    laResult = makeLabel(this, QStringLiteral("0.0"), 632, 32);
    // Five pixels square and without a caption, so the accessible name and the tooltip are what
    // describe it.
    bIntegrate = placed(new QPushButton(this), 632, 24, 5, 5);
    bIntegrate->setAccessibleName(QString::fromLatin1(texts::IntegrateButtonName));
    bIntegrate->setToolTip(QString::fromLatin1(texts::IntegrateButtonTip));
    connect(bIntegrate, &QPushButton::clicked, this, &EquationPage::bIntegrateClick);
}

// The three lists are left out, as they take the focus by click only.
QList<QWidget*> EquationPage::TabChain() const {
    return {cbStrict, bIntegrate};
}

void EquationPage::ShowRulesInForce() {
    cbStrict->setChecked(scene_.Eq.Rules == MathRules::Strict);
}

// The surface drawn is sampled anew at once; the refresh shows it.
void EquationPage::cbStrictClick(bool checked) {
    setMathRules(scene_, checked ? MathRules::Strict : MathRules::Standard);
}

void EquationPage::bIntegrateClick() {
    laResult->setText(
        QString::fromStdString(integrationCaption(scene_, decimalSeparatorOf(*this))));
    // No layout resizes the label, so a result longer than the text before it would be cut off.
    laResult->adjustSize();
}
