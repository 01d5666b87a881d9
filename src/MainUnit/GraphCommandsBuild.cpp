// The graph's context menu and the commands in it, with their keys, and the wiring of the graph's
// wheel and keys.

#include "MainUnit/FormTexts.h"
#include "MainUnit/GraphInput.h"
#include "MainUnit/LookMenu.h"
#include "MainUnit/TForm1.h"
#include "MainUnit/widgets/ImageView.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

void TForm1::BuildGraphCommands() {
    aSavePicture = new QAction(QString::fromLatin1(texts::SavePicture), this);
    aSavePicture->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    aCopyPicture = new QAction(QString::fromLatin1(texts::CopyPicture), this);
    aCopyPicture->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    aResetView = new QAction(QString::fromLatin1(texts::ResetView), this);
    // Added to the window, so that their keys work whichever control has the focus.
    addActions({aSavePicture, aCopyPicture, aResetView});
    connect(aSavePicture, &QAction::triggered, this, &TForm1::aSavePictureExecute);
    connect(aCopyPicture, &QAction::triggered, this, &TForm1::aCopyPictureExecute);
    connect(aResetView, &QAction::triggered, this, &TForm1::aResetViewExecute);

    pmGraph = new QMenu(this);
    pmGraph->addActions({aSavePicture, aCopyPicture});
    pmGraph->addSeparator();
    pmGraph->addAction(aResetView);
    addLookMenus(pmGraph, Scene());

    ChoosePicturePath = [this](const QString& suggested) { return AskPicturePath(suggested); };

    // A click gives the graph the focus, so that its keys reach it; Tab passes it by, as before.
    iGraph->setFocusPolicy(Qt::ClickFocus);
    auto* input = new GraphInput(iGraph);
    connect(input, &GraphInput::wheelTurned, this, &TForm1::iGraphMouseWheel);
    connect(input, &GraphInput::viewKeyPressed, this, &TForm1::iGraphKeyDown);
    connect(input, &GraphInput::menuRequested, pmGraph, [this](QPoint at) { pmGraph->popup(at); });
}
