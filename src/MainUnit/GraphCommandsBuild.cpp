// The graph's context menu and the commands in it, with their keys, and the wiring of the graph's
// wheel and keys.

#include "MainUnit/FormTexts.h"
#include "MainUnit/GraphInput.h"
#include "MainUnit/LookMenu.h"
#include "MainUnit/TForm1.h"
#include "MainUnit/widgets/ImageView.h"
#include "model/SceneState.h"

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
    // F is taken by the graph alone, so the action has no key of its own: a letter typed into a
    // field must stay a letter.
    aFitView = new QAction(QString::fromLatin1(texts::FitView), this);
    connect(aFitView, &QAction::triggered, this, &TForm1::aFitViewExecute);
    aKeepFitted = new QAction(QString::fromLatin1(texts::KeepFitted), this);
    aKeepFitted->setCheckable(true);
    connect(aKeepFitted, &QAction::triggered, this, &TForm1::aKeepFittedExecute);

    pmGraph = new QMenu(this);
    pmGraph->addActions({aSavePicture, aCopyPicture});
    pmGraph->addSeparator();
    pmGraph->addActions({aResetView, aFitView, aKeepFitted});
    // The session may have turned Keep fitted on before the menu opens.
    connect(pmGraph, &QMenu::aboutToShow, this,
            [this] { aKeepFitted->setChecked(Scene().KeepFitted); });
    addLookMenus(pmGraph, Scene());

    ChoosePicturePath = [this](const QString& suggested) { return AskPicturePath(suggested); };

    auto* input = new GraphInput(iGraph);
    connect(input, &GraphInput::wheelTurned, this, &TForm1::iGraphMouseWheel);
    connect(input, &GraphInput::viewKeyPressed, this, &TForm1::iGraphKeyDown);
    connect(input, &GraphInput::menuRequested, pmGraph, [this](QPoint at) { pmGraph->popup(at); });
}
