// A status line too long for its row: it goes on below the row, the path gives way first, then
// the end of the line.

#include "MainUnit/StatusNote.h"

#include "TestRegistry.h"
#include "WindowFixture.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

// Drives fitStatusNote and splitStatusNote directly with the metrics of the default font, then
// checks in a window that laReason and laReasonMore show a long offer whole. Qt Test runs a slot
// once for each row of the _data slot of the same name, and QFETCH finds a column by its name and
// type, so the two must agree. Room is given in characters and turned into pixels by the width of
// an 'x', which ties the rows to no particular font.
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
        // The words around the path take 20 + 18 = 38 characters and the path 58, so a room of
        // about 50 holds the line only with most of the path gone, while the words on both sides
        // must survive.
        QTest::newRow("path shortened")
            << line << 50 << QString("settings not saved: /") << QString(".ini cannot be written");
        QTest::newRow("no path") << QString("no point of the definition set has a value") << 20
                                 << QString("no point") << QString::fromUtf8("\u2026");
        // Twelve characters are fewer than the 38 around the path, so shortening the path cannot
        // be enough: the text is cut and must close with an ellipsis.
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

    // Split between the row and the line below: each line fits its room, and the two joined
    // read as the note, with the path shortened when even both lines do not hold it.
    void longNotesGoOnBelowTheRow_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("firstChars");
        QTest::addColumn<int>("secondChars");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("whole");
        const QString path = "/home/user/.config/a/very/long/folder/name/orvex/orvex.ini";
        const QString line = "settings not saved: " + path + " cannot be written";
        const QString offer = "syntax error at column 2: write 2*x: a number and a name need '*' "
                              "between them; did you mean: 2*x*sin(y) (F2 takes it)";
        QTest::newRow("fits the row") << line << 200 << 200 << line << line << true;
        QTest::newRow("goes on below") << line << 30 << 200 << line << line << true;
        QTest::newRow("offer goes on below") << offer << 40 << 120 << offer << offer << true;
        // Together 30 + 45 characters are fewer than the 96 of the line, so something has to go
        // even over two lines, and the words before and after the path are still asked for.
        QTest::newRow("path shortened below")
            << line << 30 << 45 << QString("settings not saved: /")
            << QString(".ini cannot be written") << false;
        // The path has no space to break at. As it does not fit 5 characters, the first line must
        // stay empty and the path go below whole: a cut inside it would come back with a space in
        // the join.
        QTest::newRow("first word wider than the row") << path << 5 << 200 << path << path << true;
    }
    void longNotesGoOnBelowTheRow() {
        QFETCH(QString, text);
        QFETCH(int, firstChars);
        QFETCH(int, secondChars);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(bool, whole);
        const QFontMetrics metrics{QFont()};
        const int x = metrics.horizontalAdvance(QLatin1Char('x'));
        const StatusNoteLines lines =
            splitStatusNote(text, metrics, firstChars * x, secondChars * x);
        QVERIFY2(metrics.horizontalAdvance(lines.First) <= firstChars * x, qPrintable(lines.First));
        QVERIFY2(metrics.horizontalAdvance(lines.Second) <= secondChars * x,
                 qPrintable(lines.Second));
        // The break uses up the space between two words, so the join puts one back, but not beside
        // an empty line, where it would make an uncut note differ from its text.
        const QString joined = lines.Second.isEmpty() ? lines.First
                               : lines.First.isEmpty()
                                   ? lines.Second
                                   : lines.First + QLatin1Char(' ') + lines.Second;
        QVERIFY2(joined.startsWith(start), qPrintable(joined));
        QVERIFY2(joined.endsWith(end), qPrintable(joined));
        // Compared both ways: a row marked false fails too if the note comes back uncut.
        QCOMPARE(joined == text, whole);
    }

    // In the start-up window, the offer of a rewrite is read whole, with its key, in lines that
    // each hold their text; a click on the line below takes the rewrite as one on the row does.
    void theDefaultWindowShowsTheWholeOffer() {
        Window w;
        typeEquation(w, "2x sin y");
        QTest::mouseClick(w->bDraw, Qt::LeftButton);
        const QString offer = "did you mean: 2*x*sin(y) (F2 takes it)";
        QVERIFY2(w->ReasonText().contains(offer), qPrintable(w->ReasonText()));
        const QString shown = shownNote(w.form.get());
        QVERIFY2(shown.contains(offer), qPrintable(shown));
        QVERIFY2(shown.startsWith("syntax error"), qPrintable(shown));
        for (const QLabel* line : {w->laReason, w->laReasonMore}) {
            if (!line->isVisible())
                continue;
            QVERIFY2(line->fontMetrics().horizontalAdvance(line->text()) <= line->width(),
                     qPrintable(line->text()));
            QVERIFY(line->mapTo(w.form.get(), line->rect().bottomRight()).x() < w->width());
        }
        // With the lower line hidden the loop above skips it and the checks below lose their
        // subject, so this premise is checked by itself.
        QVERIFY2(w->laReasonMore->isVisible(), "the offer fits the row: the test shows nothing");
        QVERIFY(w->laReasonMore->toolTip().contains(offer));
        QVERIFY(!w->laReasonMore->geometry().intersects(w->eEq->geometry()));
        click(w->laReasonMore, QPoint(2, 2));
        QCOMPARE(w->eEq->text(), QString("2*x*sin(y)"));
        // Accepted, the note is gone from both lines.
        QCOMPARE(shownNote(w.form.get()), QString());
    }
};

// The macro defines a static object whose constructor enters the class in testRegistry() under its
// own name.
REGISTER_WINDOW_TEST(StatusNoteTest);
#include "StatusNoteTest.moc"
