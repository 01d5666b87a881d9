// The program's entry: the command line, the application object, its title, the window, the
// message loop.

#include "MainUnit/DisplayCheck.h"
#include "MainUnit/FormTexts.h"
#include "MainUnit/SettingsFile.h"
#include "MainUnit/StartArgs.h"
#include "MainUnit/TForm1.h"
#include "model/ExitStatus.h"
#include "model/SceneState.h"

#include <QApplication>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>

int main(int argc, char** argv) {
    // Under a file-size limit a write that goes beyond it fails like one on a full disk: saving a
    // picture or the session then says so, instead of the window dying in the middle of the write.
    std::signal(SIGXFSZ, SIG_IGN);
    // Read before the toolkit starts, which needs a display and would abort without one.
    const StartRequest request = readStartArgs(std::vector<std::string>(argv + 1, argv + argc));
    if (!request.error.empty()) {
        std::cerr << "orvex: " << request.error << "\n";
        return ExitUsage;
    }
    if (request.helpWanted) {
        printStartUsage(std::cout);
        return EXIT_SUCCESS;
    }
    if (!namesADisplay(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                       std::getenv("QT_QPA_PLATFORM"))) {
        std::cerr << NoDisplayMessage << "\n";
        return ExitUsage;
    }
    // The command line is the program's own: the toolkit is given none of its options.
    int toolkitArgc = 1;
    const std::unique_ptr<QApplication> app = openApplication(toolkitArgc, argv);
    QApplication::setApplicationName(QString::fromLatin1(texts::ApplicationTitle));
    QGuiApplication::setDesktopFileName(QStringLiteral("orvex"));
    auto form = std::make_unique<TForm1>();
    // The last session comes back unless the user asks for the defaults; it is kept either way.
    const QString settings = defaultSettingsPath();
    const QString note = form->KeepSession(settings, !request.noRestore);
    if (!note.isEmpty())
        std::cerr << "orvex: " << note.toStdString() << " (" << settings.toStdString() << ")\n";
    // An equation on the command line wins over the remembered one.
    if (request.equation)
        form->DrawTypedEquation(QString::fromStdString(*request.equation));
    form->show();
    const int status = QApplication::exec();
    // The drawing list is the one piece of the scene released before the process ends.
    TOrdPoints().swap(form->Scene().OrdPoints);
    return status;
}
