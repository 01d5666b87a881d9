// The options area: the page control and its Equation page, the refresh of the pages when the
// options area gets the focus, and the hidden integration button.

#include "MainUnit/FormControls.h"
#include "MainUnit/FormTexts.h"
#include "MainUnit/TForm1.h"
#include "MainUnit/pages/ViewsPage.h"
#include "MainUnit/widgets/MaskEdit.h"
#include "model/Integration.h"
#include "model/SceneState.h"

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
    QStringList text;
    for (const char* line : lines) {
        text << QString::fromLatin1(line);
    }
    memo->setPlainText(text.join(QLatin1Char('\n')));
    return memo;
}

} // namespace

void TForm1::BuildOptions() {
    pcOptions = placed(new QTabWidget(this), 0, 370, 700, 160);
    tsEq = new QWidget;
    tsVisuals = new QWidget;
    pcOptions->addTab(tsEq, QStringLiteral("&Equation"));
    pcOptions->addTab(tsVisuals, QStringLiteral("&Visuals"));
    tsViews = new ViewsPage(Scene(), pcOptions);
    pcOptions->setCurrentIndex(0);
    BuildEquationPage();
    BuildVisualsPage();
}

// The fields of both option pages show what is in force; typing not yet applied is dropped.
void TForm1::pcOptionsEnter() {
    const SceneState& s = Scene();
    merrGrdDns->setText(QString::number(s.Options.rr.GrdDns));
    mewfGrdDns->setText(QString::number(s.Options.wf.GrdDns));
    merrBaseSize->setText(QString::number(s.Options.rr.BaseSize));
    mewfBaseSize->setText(QString::number(s.Options.wf.BaseSize));
    tsViews->ShowInForce();
}

void TForm1::bIntegrateClick() {
    SetCaption(laResult, QString::fromStdString(IntegrationCaption(Scene(), DecimalSeparator())));
}

void TForm1::BuildEquationPage() {
    laSupOp = makeLabel(tsEq, QStringLiteral("Supported operations:"), 8, 8);
    mSupOp = makeMemo(tsEq, texts::SupportedOperations, 8, 24, 100);
    laSupCon = makeLabel(tsEq, QStringLiteral("Supported constants:"), 120, 8);
    mSupCon = makeMemo(tsEq, texts::SupportedConstants, 120, 24, 200);
    laSupFun = makeLabel(tsEq, QStringLiteral("Supported functions:"), 328, 8);
    mSupFun = makeMemo(tsEq, texts::SupportedFunctions, 328, 24, 300);
    laTime1 = makeLabel(tsEq, QString(), 576, 24);
    laTime2 = makeLabel(tsEq, QString(), 576, 64);
    laResult = makeLabel(tsEq, QStringLiteral("0.0"), 632, 32);
    bIntegrate = placed(new QPushButton(tsEq), 632, 24, 5, 5);
}
