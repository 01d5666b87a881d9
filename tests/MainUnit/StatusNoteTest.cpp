// A status line too long for its row: the path gives way first, then the end of the line.

#include "MainUnit/StatusNote.h"

#include "TestRegistry.h"

#include <QFont>
#include <QFontMetrics>

class StatusNoteTest : public QObject {
    Q_OBJECT
private slots:
    void longLinesKeepWhatTheySay_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("widthInCharacters");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        const QString path = "/home/user/.config/a/very/long/folder/name/orvex/orvex.ini";
        const QString line = "settings not saved: " + path + " cannot be written";
        QTest::newRow("fits") << line << 200 << line << line;
        QTest::newRow("path shortened")
            << line << 50 << QString("settings not saved: /") << QString(".ini cannot be written");
        QTest::newRow("no path") << QString("no point of the definition set has a value") << 20
                                 << QString("no point") << QString::fromUtf8("\u2026");
        QTest::newRow("no room even for the path")
            << line << 12 << QString("settings") << QString::fromUtf8("\u2026");
    }
    void longLinesKeepWhatTheySay() {
        QFETCH(QString, text);
        QFETCH(int, widthInCharacters);
        QFETCH(QString, start);
        QFETCH(QString, end);
        const QFontMetrics metrics{QFont()};
        const int width = widthInCharacters * metrics.horizontalAdvance(QLatin1Char('x'));
        const QString fitted = fitStatusNote(text, metrics, width);
        QVERIFY2(metrics.horizontalAdvance(fitted) <= width, qPrintable(fitted));
        QVERIFY2(fitted.startsWith(start), qPrintable(fitted));
        QVERIFY2(fitted.endsWith(end), qPrintable(fitted));
    }
};

REGISTER_WINDOW_TEST(StatusNoteTest);
#include "StatusNoteTest.moc"
