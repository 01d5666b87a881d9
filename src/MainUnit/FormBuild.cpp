// The drawing panel and the status and entry rows, with their design positions and texts.

#include "MainUnit/FormControls.h"
#include "MainUnit/FormTexts.h"
#include "MainUnit/TForm1.h"
#include "MainUnit/widgets/ImageView.h"
#include "model/EquationEntry.h"
#include "model/Startup.h"

#include <QFont>
#include <QFrame>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

namespace {

// The italic serif of the equation row, 13 pixels high.
QFont equationFont() {
    return fontOf({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
                  QFont::Serif, 13, true);
}

void setTextColor(QWidget* widget, Qt::GlobalColor color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

} // namespace

void TForm1::BuildDrawingPanel() {
    pMain = placed(new QFrame(this), 0, 0, 700, 300);
    pMain->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pMain->setLineWidth(1);
    pMain->setAutoFillBackground(true);
    QPalette white = pMain->palette();
    white.setColor(QPalette::Window, Qt::white);
    pMain->setPalette(white);

    iSideMenu = placed(new ImageView(pMain), 1, 1, 100, 298);
    iViewsMenu = placed(new ImageView(pMain), 669, 1, 30, 298);
    iGraph = placed(new ImageView(pMain), 101, 1, DefaultGraphWidth, DefaultGraphHeight);
    iGraph->setCursor(Qt::SizeAllCursor);
}

void TForm1::BuildEntryRows() {
    pStatus = placed(new QFrame(this), 0, 304, 600, 20);
    laBeta = makeLabel(pStatus, QStringLiteral("-"), 8, 2);
    laX = makeLabel(pStatus, texts::NoReadoutX, 104, 2);
    laY = makeLabel(pStatus, texts::NoReadoutY, 192, 2);
    laZ = makeLabel(pStatus, texts::NoReadoutZ, 288, 2);
    laReason = makeLabel(pStatus, QString(), 400, 2);
    // At the right end of the row, which FormResize keeps it at.
    bFoldOptions = placed(new QToolButton(pStatus), 700 - FoldButtonSide - 1, 1, FoldButtonSide,
                          FoldButtonSide);
    bFoldOptions->setAutoRaise(true);
    // The keyboard has Ctrl+Shift+O for it; in the tab order it would be one more stop between
    // the entry row and the pages.
    bFoldOptions->setFocusPolicy(Qt::NoFocus);
    bFoldOptions->setArrowType(Qt::DownArrow);

    pbRnd = placed(new QProgressBar(this), 0, 324, 600, 10);
    pbRnd->setRange(0, 100);
    pbRnd->setValue(100);
    pbRnd->setTextVisible(false);
    // Over the progress bar, which rests while a note is shown; opaque and as wide as the bar, so
    // that no part of the bar shows beside the text, which keeps the row's left edge.
    laReasonMore = makeLabel(this, QString(), 0, pbRnd->y() - 2);
    laReasonMore->setContentsMargins(NoteIndent, 0, NoteIndent, 0);
    laReasonMore->setAutoFillBackground(true);
    laReasonMore->hide();

    eEq = placed(new QLineEdit(QString::fromLatin1(StartEquationText), this), 24, 336, 505, 23);
    eEq->setFont(equationFont());
    eEq->setAccessibleName(QString::fromLatin1(texts::EquationFieldName));
    // One character of room beyond the longest equation: a paste or a command line that fills it
    // was longer than an equation may be, and is refused rather than drawn cut.
    eEq->setMaxLength(int(MaxEquationLength) + 1);
    // As tall as the field and centred as the field centres its text, so that "z =" stands on
    // the baseline of the equation; as wide as designed, or as "z =" needs.
    laZIsEqual = new QLabel(QStringLiteral("z ="), this);
    laZIsEqual->setFont(equationFont());
    laZIsEqual->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    placed(laZIsEqual, 4, eEq->y(), qMax(17, laZIsEqual->sizeHint().width()), eEq->height());
    setTextColor(eEq, Qt::blue);
    bDraw = placed(new QPushButton(QStringLiteral("&Draw"), this), 536, 336, 60, 20);
}
