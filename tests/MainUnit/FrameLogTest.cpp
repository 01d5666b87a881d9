// The window benchmark's frame log: what it counts during a drag, and that it stays out of a
// normal run.

#include "MainUnit/FrameLog.h"

#include "TestRegistry.h"

#include <QFile>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>

namespace {

using std::chrono::milliseconds;

void sendMouse(QWidget& graph, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(5, 5), QPointF(5, 5), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&graph, &event);
}

void sendPaint(QWidget& graph) {
    QPaintEvent event(QRect(0, 0, 1, 1));
    QCoreApplication::sendEvent(&graph, &event);
}

QStringList logLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// The line without its wall times, which no test can know.
QString counts(QString line) {
    return line.remove(QRegularExpression(QStringLiteral(" (ms|paint_ms)=[0-9.e+-]+")));
}

} // namespace

class FrameLogTest : public QObject {
    Q_OBJECT
private slots:
    void noLogUnlessTheEnvironmentNamesAFile() {
        qunsetenv("ORVEX_FRAME_LOG");
        QWidget graph;
        QVERIFY(FrameLog::fromEnvironment(&graph, 10) == nullptr);
    }

    // Ticks outside a drag, and the end of a drag while another button is still held, are not
    // the drag's end; each drag starts its counts afresh.
    void countsEachDragFromPressToLastRelease() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("frames.log"));
        qputenv("ORVEX_FRAME_LOG", QFile::encodeName(path));
        QWidget graph;
        const std::unique_ptr<FrameLog> log = FrameLog::fromEnvironment(&graph, 10);
        qunsetenv("ORVEX_FRAME_LOG");
        QVERIFY(log != nullptr);

        log->Tick(true, milliseconds(5), 100);
        sendPaint(graph);
        sendMouse(graph, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        sendMouse(graph, QEvent::MouseButtonPress, Qt::RightButton,
                  Qt::LeftButton | Qt::RightButton);
        log->Tick(true, milliseconds(5), 19602);
        log->Tick(false, {}, 19602);
        sendPaint(graph);
        sendMouse(graph, QEvent::MouseButtonRelease, Qt::RightButton, Qt::LeftButton);
        log->Tick(true, milliseconds(7), 19602);
        QVERIFY(logLines(path).isEmpty());
        sendMouse(graph, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
        log->Tick(true, milliseconds(5), 100);

        sendMouse(graph, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        log->Tick(false, {}, 100);
        sendMouse(graph, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);

        const QStringList lines = logLines(path);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(counts(lines[0]),
                 QStringLiteral("drag tick_ms=10 ticks=3 frames=2 graph_paints=1 entries=19602"));
        QVERIFY2(lines[0].contains(QStringLiteral(" paint_ms=12 ")), qPrintable(lines[0]));
        QCOMPARE(counts(lines[1]),
                 QStringLiteral("drag tick_ms=10 ticks=1 frames=0 graph_paints=0 entries=0"));
    }
};

REGISTER_WINDOW_TEST(FrameLogTest);
#include "FrameLogTest.moc"
