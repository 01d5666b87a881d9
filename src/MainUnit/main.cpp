// The program's entry: the application object, its title, the window, the message loop.

#include "MainUnit/FormTexts.h"
#include "MainUnit/SettingsFile.h"
#include "MainUnit/TForm1.h"
#include "model/SceneState.h"

#include <QApplication>
#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(texts::ApplicationTitle));
    QGuiApplication::setDesktopFileName(QStringLiteral("orvex"));
    auto form = std::make_unique<TForm1>();
    // The last session comes back unless the user asks for the defaults; it is kept either way.
    const bool restore = !QApplication::arguments().contains(QStringLiteral("--no-restore"));
    const QString settings = DefaultSettingsPath();
    const QString note = form->KeepSession(settings, restore);
    if (!note.isEmpty())
        std::fprintf(stderr, "orvex: %s (%s)\n", qPrintable(note), qPrintable(settings));
    form->show();
    const int status = QApplication::exec();
    // The drawing list is the one piece of the scene given back before the process ends.
    TOrdPoints().swap(form->Scene().OrdPoints);
    return status;
}
