// Folding the options area away, so that a small window still has a graph worth the name.

#include "MainUnit/FormTexts.h"
#include "MainUnit/TForm1.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

namespace {

const QKeySequence foldKey(Qt::CTRL | Qt::SHIFT | Qt::Key_O);

} // namespace

void TForm1::BuildFoldCommand() {
    aFoldOptions = new QAction(QString::fromLatin1(texts::FoldOptions), this);
    aFoldOptions->setCheckable(true);
    aFoldOptions->setShortcut(foldKey);
    // On the window, so that the key works whichever control has the focus.
    addAction(aFoldOptions);
    connect(aFoldOptions, &QAction::triggered, this, &TForm1::SetOptionsFolded);
    connect(bFoldOptions, &QToolButton::clicked, this,
            [this] { SetOptionsFolded(!optionsFolded_); });
    SetOptionsFolded(false);
}

void TForm1::SetOptionsFolded(bool folded) {
    // A hidden control keeps no focus worth having: Qt would pass it on to whatever comes next
    // in the tab order, so the equation field takes it first.
    const QWidget* focused = QApplication::focusWidget();
    if (folded && focused && (focused == pcOptions || pcOptions->isAncestorOf(focused)))
        eEq->setFocus(Qt::OtherFocusReason);
    optionsFolded_ = folded;
    pcOptions->setVisible(!folded);
    aFoldOptions->setChecked(folded);
    const QString key = foldKey.toString(QKeySequence::NativeText);
    bFoldOptions->setArrowType(folded ? Qt::UpArrow : Qt::DownArrow);
    bFoldOptions->setToolTip(
        QString::fromLatin1(folded ? texts::UnfoldOptionsTip : texts::FoldOptionsTip).arg(key));
    bFoldOptions->setAccessibleName(QString::fromLatin1(texts::FoldOptions));
    LayOutBands();
}
