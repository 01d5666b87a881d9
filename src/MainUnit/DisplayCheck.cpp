#include "MainUnit/DisplayCheck.h"

#include "model/ExitStatus.h"

#include <QApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// One message of the toolkit, held back while the application object is made.
struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};

// The toolkit's message handler is a plain function, so it reaches the messages it holds only
// through this pointer, set while openApplication runs and cleared before it returns.
std::vector<HeldMessage>* heldMessages = nullptr;

bool isNonEmpty(const char* value) {
    return value != nullptr && *value != '\0';
}

// The platform plugin's own warning says what went wrong ("could not connect to display :5");
// the fatal message that follows only says that no plugin could start.
QString failureCause(const std::vector<HeldMessage>& held, const QString& fatal) {
    for (const HeldMessage& message : held)
        if (message.category.startsWith(QLatin1String("qt.qpa")) && message.type != QtDebugMsg)
            return message.text;
    return fatal.section(QLatin1Char('\n'), 0, 0);
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const QString category = QString::fromLatin1(context.category ? context.category : "");
    if (type != QtFatalMsg) {
        heldMessages->push_back({type, category, text});
        return;
    }
    const QString line = QStringLiteral("orvex: cannot open the window: ") +
                         failureCause(*heldMessages, text) + QLatin1Char('\n');
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    // Nothing of the half-made application may run any more: no exit handlers, no abort.
    std::_Exit(ExitUsage);
}

} // namespace

bool namesADisplay(const char* display, const char* waylandDisplay, const char* platform) {
    return isNonEmpty(display) || isNonEmpty(waylandDisplay) || isNonEmpty(platform);
}

std::unique_ptr<QApplication> openApplication(int& argc, char** argv) {
    std::vector<HeldMessage> held;
    heldMessages = &held;
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    heldMessages = nullptr;
    for (const HeldMessage& message : held)
        qt_message_output(message.type, QMessageLogContext(), message.text);
    return app;
}
