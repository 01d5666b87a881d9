// The session kept between runs: written a short while after a change, restored at the next
// start when asked, and a damaged or unreadable settings file giving the defaults for whatever
// is bad, with a line in the status row.

#include "MainUnit/SessionKeeper.h"
#include "MainUnit/SettingsFile.h"
#include "MainUnit/widgets/MaskEdit.h"
#include "TestRegistry.h"
#include "WindowFixture.h"
#include "expr/TEq.h"
#include "model/DisplayOptionTable.h"
#include "model/SessionSettings.h"
#include "support/OptionValues.h"

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A window that keeps its session in `path`, restoring it first when asked, then shown as the
// program shows it.
struct KeptWindow {
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();
    QString note;

    KeptWindow(const QString& path, bool restore) {
        note = form->KeepSession(path, restore);
        form->show();
        QApplication::setActiveWindow(form.get());
        if (!QTest::qWaitForWindowActive(form.get()))
            qWarning("the window did not become active");
    }
    TForm1* operator->() const { return form.get(); }
    SceneState& scene() const { return form->Scene(); }
    void tick() const { form->Timer1Timer(); }
};

void typeInto(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

void draw(QLineEdit* equationField, const QString& text) {
    typeInto(equationField, text);
    QTest::keyClick(equationField, Qt::Key_Return);
}

QString captionOf(const QString& equation) {
    TEq eq = surfaceEquation();
    eq.SetText(equation.toStdString());
    return "ORVEX v0.77b, z=" + QString::fromStdString(eq.Text);
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What the file holds, as the next start reads it.
SessionReading fileReading(const QString& path) {
    return readSession(readSettingsFile(path).Values);
}

// A file as ORVEX writes it, holding a session unlike the defaults.
QByteArray goodFile() {
    return "[Equation]\nText=x*y\n"
           "[View]\nTilt=20\nTurn=30\nCenterX=1\nCenterY=2\nCenterZ=0\n"
           "RadiusX=2\nRadiusY=2\nRadiusZ=4\n"
           "[Render]\nColorBySign=true\nShowPositive=true\nShowNegative=true\n"
           "ShowDefinitionSet=true\nBaseSize=5\nDensity=40\nBasesAlwaysVisible=true\n"
           "ShowProgress=false\n"
           "[Wireframe]\nColorBySign=false\nShowPositive=true\nShowNegative=true\n"
           "ShowDefinitionSet=true\nBaseSize=5\nDensity=20\nShowRangeBox=true\n";
}

// The file with the first occurrence of a line replaced.
QByteArray replaced(QByteArray file, const QByteArray& line, const QByteArray& instead) {
    const qsizetype at = file.indexOf(line + "\n");
    Q_ASSERT(at >= 0);
    return file.replace(at, line.size(), instead);
}

QByteArray goodFileWith(const QByteArray& line, const QByteArray& instead) {
    return replaced(goodFile(), line, instead);
}

QByteArray randomBytes(quint32 seed, int count) {
    QRandomGenerator random(seed);
    QByteArray bytes(count, '\0');
    for (char& c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

// Runs `work` on a thread of its own and waits a few seconds for it. When it has not finished by
// then, `release` is called until it does, to free whatever it waits on, and the answer is false:
// a test of something that could wait for ever fails instead of hanging.
bool finishesInTime(const std::function<void()>& work, const std::function<void()>& release) {
    std::future<void> done = std::async(std::launch::async, work);
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready)
        return true;
    while (done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready)
        release();
    return false;
}

// Lets a reader waiting on the pipe at `path` go on: a writer comes and goes, the reader sees the
// end of the data.
void releaseReader(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0)
        ::close(fd);
}

bool makePipe(const QString& path) {
    return QDir().mkpath(QFileInfo(path).path()) &&
           ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

void waitForTheWrite() {
    QTest::qWait(int(SessionKeeper::WriteDelay.count()) + 300);
}

} // namespace

class SessionTest : public QObject {
    Q_OBJECT
    QTemporaryDir folder_;
    int files_ = 0;

    // A fresh name for each file: QSettings keeps what it read by name.
    QString freshPath() {
        return folder_.filePath(QStringLiteral("run%1/orvex/orvex.ini").arg(++files_));
    }

private slots:
    // Everything the user set comes back at the next start: the drawn equation and its caption,
    // the history, the Visuals page as applied, the view and the definition set, the window's
    // place.
    void aSessionComesBack() {
        const QString path = freshPath();
        QRect place;
        {
            KeptWindow w(path, true);
            QCOMPARE(w.note, QString());
            draw(w->eEq, "sin(x)*y");
            draw(w->eEq, "x*y");
            w->pcOptions->setCurrentWidget(w->tsVisuals);
            w->tsVisuals->cbrrShwDefSet->click();
            w->tsVisuals->cbwfShwRngBox->click();
            w->tsVisuals->cbShwPrg->click();
            w->tsEq->cbStrict->click();
            typeInto(w->tsVisuals->merrGrdDns, "45");
            w->tsVisuals->bVisualsUpdate->click();
            w->pcOptions->setCurrentWidget(w->tsViews);
            typeInto(w->tsViews->eCntX, "0.5");
            typeInto(w->tsViews->eRadZ, "3");
            w->tsViews->bViewsUpdate->click();
            click(w->iViewsMenu, viewItem(0));
            w->setGeometry(60, 50, 760, 560);
            place = w->geometry();
            w.tick();
            waitForTheWrite();
            QVERIFY(QFileInfo::exists(path));
        }
        KeptWindow w(path, true);
        QCOMPARE(w.note, QString());
        QCOMPARE(w->laReason->text(), QString());
        QCOMPARE(w->windowTitle(), captionOf("x*y"));
        QCOMPARE(w->eEq->text(), QString("x*y"));
        // A remembered equation is never longer than the field holds, so it is never cut.
        QVERIFY(std::size_t(w->eEq->maxLength()) >= MaxRememberedEquationLength);
        const SceneState& s = w.scene();
        QCOMPARE(s.Tilt, -90);
        QCOMPARE(s.Turn, 0);
        QCOMPARE(s.ViewsMenu.Selected, 0);
        QCOMPARE(double(s.Center.x), 0.5);
        QCOMPARE(double(s.Radius.z), 3.0);
        QCOMPARE(s.Options.rr.GrdDns, 45);
        QVERIFY(!s.Options.rr.ShwDefSet);
        QVERIFY(!s.Options.wfShwRngBox);
        QVERIFY(s.Options.ShwPrg);
        QVERIFY(s.Eq.Rules == MathRules::Strict);
        // The grids were sampled from the equation over the restored set: the corner of the
        // render grid is (0.5 - 1, 0 - 1), where x*y is 0.5.
        QVERIFY(s.Samples[0][0][0].Defined);
        QCOMPARE(double(s.Samples[0][0][0].P.z), 0.5);
        QCOMPARE(w->geometry(), place);
        // The pages show what is in force, so that their Update keeps it.
        QVERIFY(!w->tsVisuals->cbrrShwDefSet->isChecked());
        QVERIFY(!w->tsVisuals->cbwfShwRngBox->isChecked());
        QVERIFY(w->tsVisuals->cbShwPrg->isChecked());
        QVERIFY(w->tsEq->cbStrict->isChecked());
        QCOMPARE(w->tsVisuals->merrGrdDns->text(), QString("45"));
        QCOMPARE(w->tsViews->eCntX->text(), QString("0.5"));
        w->tsVisuals->bVisualsUpdate->click();
        QCOMPARE(s.Options.rr.GrdDns, 45);
        QVERIFY(!s.Options.rr.ShwDefSet);
        // The history came back too: Up goes past the equation shown to the one before.
        w->eEq->setFocus();
        QTest::keyClick(w->eEq, Qt::Key_Up);
        QCOMPARE(w->eEq->text(), QString("sin(x)*y"));
    }

    // Every option of the table comes back from the file into the scene and onto its control, so
    // that the next Update keeps it. The boxes of a pair cannot both be off: the second of each
    // pair changes in a file of its own.
    void everyOptionComesBackOnItsControl() {
        for (bool secondOfAPair : {false, true}) {
            RememberedSession session;
            for (const DisplayOption& row : displayOptionTable()) {
                const DisplayOption* partner = partnerOf(row);
                if ((partner && partner < &row) == secondOfAPair)
                    row.Set(session.Options, OtherValue(row));
            }
            const QString path = freshPath();
            QCOMPARE(writeSettingsFile(path, writeSession(session)), QString());
            KeptWindow w(path, true);
            QCOMPARE(w.note, QString());
            w->tsVisuals->bVisualsUpdate->click();
            emit w->pmGraph->aboutToShow();
            for (const DisplayOption& row : displayOptionTable()) {
                const QString name = QString::fromStdString(row.Control);
                const int32_t value = row.Get(session.Options);
                QVERIFY2(row.Get(w.scene().Options) == value, qPrintable(name));
                if (row.InMenu) {
                    const std::string item = row.Kind == OptionKind::Choice
                                                 ? row.Control + "_" + row.Choices.at(size_t(value))
                                                 : row.Control;
                    const QAction* shown = w->findChild<QAction*>(QString::fromStdString(item));
                    QVERIFY2(shown && shown->isChecked() ==
                                          (row.Kind == OptionKind::Choice || value != 0),
                             qPrintable(name));
                } else if (row.Kind == OptionKind::Box)
                    QVERIFY2(w->findChild<QCheckBox*>(name)->isChecked() == (value != 0),
                             qPrintable(name));
                else
                    QCOMPARE(w->findChild<MaskEdit*>(name)->text(), QString::number(value));
            }
        }
    }

    // A burst of changes is written once, after the changes stop, with the last of them.
    void writesSoonAfterTheChangesStop() {
        const QString path = freshPath();
        KeptWindow w(path, false);
        // Ticks notice each change, but without the event loop no delay can end.
        for (const char* equation : {"x", "x*y", "x*y*2"}) {
            draw(w->eEq, equation);
            w.tick();
            QVERIFY(!QFileInfo::exists(path));
        }
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(path), 5000);
        const SessionReading written = fileReading(path);
        QVERIFY(written.Reset.empty());
        QCOMPARE(written.Session.Equation, std::string("x*y*2"));
        QCOMPARE(written.Session.History, (std::vector<std::string>{"x*y*2", "x*y", "x"}));
        // Nothing changed since: the ticks go on, nothing is written again.
        QVERIFY(QFile::remove(path));
        waitForTheWrite();
        QVERIFY(!QFileInfo::exists(path));
        // A turn of the view is a change like any other.
        click(w->iViewsMenu, viewItem(1));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(path), 5000);
        QCOMPARE(fileReading(path).Session.Turn, 90);
    }

    // A write replaces the file by a new one, complete before it takes the name: whoever opened
    // the old one goes on reading the old session, never a file cut short or half overwritten.
    void aWriteReplacesTheFileWhole() {
        const QString path = freshPath();
        KeptWindow w(path, false);
        draw(w->eEq, "x");
        QTRY_COMPARE_WITH_TIMEOUT(fileReading(path).Session.Equation, std::string("x"), 5000);
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        draw(w->eEq, "x*y");
        QTRY_COMPARE_WITH_TIMEOUT(fileReading(path).Session.Equation, std::string("x*y"), 5000);
        const QByteArray before = old.readAll();
        QVERIFY2(before.contains("Text=x\n"), before.constData());
        QVERIFY(!before.contains("x*y"));
    }

    // Each change starts the delay anew, so a write waits for a pause in the changes.
    void aChangeDuringTheDelayPostponesTheWrite() {
        const QString path = freshPath();
        SessionKeeper keeper(path);
        RememberedSession session;
        keeper.Notice(session);
        QTest::qWait(int(SessionKeeper::WriteDelay.count()) * 2 / 3);
        session.Tilt = 10;
        QElapsedTimer sinceChange;
        sinceChange.start();
        keeper.Notice(session);
        QTest::qWait(int(SessionKeeper::WriteDelay.count()) * 2 / 3);
        if (sinceChange.elapsed() >= SessionKeeper::WriteDelay.count())
            QSKIP("the machine was too busy to see the delay");
        QVERIFY(!QFileInfo::exists(path));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(path), 5000);
        QCOMPARE(fileReading(path).Session.Tilt, 10);
    }

    // Whatever cannot be used gives its default, the status row says what was reset, and the
    // window works as after any start. The file is soon written again without the damage.
    // The folded options area comes back folded; a window saved on a screen larger than this
    // one comes back cut to this screen's free area, whole on it.
    void theFoldAndAPlaceTooLargeComeBackFitted() {
        const QString path = freshPath();
        {
            KeptWindow w(path, true);
            QVERIFY(!w->OptionsFolded());
            w->SetOptionsFolded(true);
            w.tick();
            waitForTheWrite();
        }
        {
            KeptWindow w(path, true);
            QCOMPARE(w.note, QString());
            QVERIFY(w->OptionsFolded());
            QVERIFY(!w->pcOptions->isVisible());
            QCOMPARE(w->iGraph->height(), w->height() - 72);
        }
        const QString large = freshPath();
        QVERIFY(QDir().mkpath(QFileInfo(large).path()));
        QVERIFY(writeFile(large, "[Window]\nX=300\nY=200\nWidth=2400\nHeight=1500\n"
                                 "Maximized=false\n"));
        KeptWindow w(large, true);
        const QRect screenArea = w->screen()->availableGeometry();
        QVERIFY2(screenArea.contains(w->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                    .arg(w->x())
                                                                    .arg(w->y())
                                                                    .arg(w->width())
                                                                    .arg(w->height())));
        QVERIFY(w->width() < 2400 && w->height() < 1500);
        QVERIFY(!w->OptionsFolded());
    }

    void aDamagedFileGivesTheDefaultsForWhatIsBad_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("tilt");
        QTest::addColumn<int>("density");
        const QString unusable = "settings file unusable: started with the defaults";
        const QString start = "ORVEX v0.77b";
        QTest::newRow("random bytes")
            << randomBytes(1, 4096) << false << unusable << start << 0 << 30;
        QTest::newRow("more random bytes")
            << randomBytes(2, 300) << false << unusable << start << 0 << 30;
        QTest::newRow("empty") << QByteArray() << false << QString() << start << 0 << 30;
        QTest::newRow("values out of range")
            << replaced(goodFileWith("Tilt=20", "Tilt=9000000"), "Density=40", "Density=150")
            << false << "settings reset: View/Tilt, Render/Density" << captionOf("x*y") << 0 << 30;
        QTest::newRow("refused equation") << goodFileWith("Text=x*y", "Text=sin(x") << false
                                          << "settings reset: Equation/Text" << start << 20 << 40;
        QTest::newRow("a value of another kind")
            << goodFileWith("Tilt=20", "Tilt=@Rect(1 2 3 4)") << false
            << "settings reset: View/Tilt" << captionOf("x*y") << 0 << 40;
        QTest::newRow("neither sign shown")
            << replaced(goodFileWith("ShowPositive=true", "ShowPositive=false"),
                        "ShowNegative=true", "ShowNegative=false")
            << false << "settings reset: Render/ShowPositive, Render/ShowNegative"
            << captionOf("x*y") << 20 << 40;
        QTest::newRow("a folder in its place") << QByteArray() << true
                                               << "settings file unreadable: started with the "
                                                  "defaults"
                                               << start << 0 << 30;
    }
    void aDamagedFileGivesTheDefaultsForWhatIsBad() {
        QFETCH(QByteArray, content);
        QFETCH(bool, folder);
        QFETCH(QString, note);
        QFETCH(QString, caption);
        QFETCH(int, tilt);
        QFETCH(int, density);
        const QString path = freshPath();
        QVERIFY(QDir().mkpath(folder ? path : QFileInfo(path).path()));
        if (!folder)
            QVERIFY(writeFile(path, content));

        KeptWindow w(path, true);
        QCOMPARE(w.note, note);
        QCOMPARE(w->ReasonText(), note);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w.scene().Tilt, tilt);
        QCOMPARE(w.scene().Options.rr.GrdDns, density);
        QCOMPARE(w->tsVisuals->merrGrdDns->text(), QString::number(density));
        QCOMPARE(w.scene().Options.ShwPrg, false);

        draw(w->eEq, "x+y");
        QCOMPARE(w->windowTitle(), captionOf("x+y"));
        w.tick();
        waitForTheWrite();
        if (folder) {
            // Shown whole in the tooltip; in the status area, the path gives way to what is said
            // of it, and both lines stay inside the window.
            const QString whole = "settings not saved: " + path + " cannot be written";
            QCOMPARE(w->laReason->toolTip(), whole);
            const QString shown = shownNote(w.form.get());
            QVERIFY2(shown.startsWith("settings not saved: "), qPrintable(shown));
            QVERIFY2(shown.endsWith(" cannot be written"), qPrintable(shown));
            QVERIFY(w->laReason->geometry().right() < w->pStatus->width());
            QVERIFY(w->laReasonMore->geometry().right() < w->width());
            return;
        }
        const SessionReading rewritten = fileReading(path);
        QVERIFY(rewritten.Reset.empty());
        QCOMPARE(rewritten.Session.Equation, std::string("x+y"));
        QCOMPARE(rewritten.Session.Tilt, tilt);
    }

    // Learning where the settings live opens nothing, and a pipe at that place is not read: the
    // start would wait for a writer for ever.
    void aPipeAtTheSettingsPathIsNotRead() {
        const QString pipe = defaultSettingsPath();
        QFile::remove(pipe);
        QVERIFY(makePipe(pipe));
        SettingsFileRead read;
        const bool finished = finishesInTime(
            [&] { read = readSettingsFile(defaultSettingsPath()); }, [&] { releaseReader(pipe); });
        QFile::remove(pipe);
        QVERIFY2(finished, "reading the settings waited on the pipe");
        QCOMPARE(read.Found, SettingsFileRead::State::NotAFile);
    }

    // A lock file left empty by a program killed during a write makes no later write wait on it.
    void aStaleLockNeverHoldsAWrite() {
        const QString path = freshPath();
        const QString lock = path + ".lock";
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(writeFile(lock, QByteArray()));
        RememberedSession session;
        session.Tilt = 10;
        QString failure = "not written";
        const bool finished =
            finishesInTime([&] { failure = writeSettingsFile(path, writeSession(session)); },
                           [&] { QFile::remove(lock); });
        QVERIFY2(finished, "the write waited on the lock file");
        QCOMPARE(failure, QString());
        QCOMPARE(fileReading(path).Session.Tilt, 10);
    }

    // A file that reading could stall on, or that would cost seconds and much memory to read, is
    // left unread: the window starts with the defaults and says what it ignored, then replaces
    // the file with its own session.
    void aFileThatCouldStallTheStartIsIgnored_data() {
        QTest::addColumn<bool>("pipe");
        QTest::addColumn<QString>("note");
        QTest::newRow("pipe") << true
                              << "settings file ignored, not a regular file: started with the "
                                 "defaults";
        QTest::newRow("50 MB") << false
                               << "settings file ignored, larger than 1 MB: started with the "
                                  "defaults";
    }
    void aFileThatCouldStallTheStartIsIgnored() {
        QFETCH(bool, pipe);
        QFETCH(QString, note);
        const QString path = freshPath();
        if (pipe) {
            QVERIFY(makePipe(path));
        } else {
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QFile huge(path);
            QVERIFY(huge.open(QIODevice::WriteOnly));
            QVERIFY(huge.write(goodFile()) > 0);
            QVERIFY(huge.resize(50 << 20));
        }
        KeptWindow w(path, true);
        QCOMPARE(w.note, note);
        QCOMPARE(w->ReasonText(), note);
        QCOMPARE(w->windowTitle(), QString("ORVEX v0.77b"));
        QCOMPARE(w.scene().Tilt, 0);
        draw(w->eEq, "x+y");
        w.tick();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).isFile() && QFileInfo(path).size() < 4096, 5000);
        QCOMPARE(fileReading(path).Session.Equation, std::string("x+y"));
    }

    // Without restoring, the window starts as on a first run, whatever the file holds, with the
    // equations drawn lately still within reach of Up. The file stays as it is until the user
    // changes something; the session is kept from then on, history included.
    void noRestoreStartsFromTheDefaults() {
        const QString path = freshPath();
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        const QByteArray file = goodFile() + "[History]\n1=x*y\n2=sin(x)\n";
        QVERIFY(writeFile(path, file));
        KeptWindow w(path, false);
        QCOMPARE(w.note, QString());
        QCOMPARE(w->windowTitle(), QString("ORVEX v0.77b"));
        QCOMPARE(w->eEq->text(), QString());
        QCOMPARE(w.scene().Tilt, 0);
        QCOMPARE(w.scene().Options.rr.GrdDns, 30);
        QVERIFY(!w->tsVisuals->cbrrColDifVal->isChecked());
        for (int i = 0; i < 3; ++i) {
            w.tick();
            waitForTheWrite();
        }
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), file);

        w->eEq->setFocus();
        QTest::keyClick(w->eEq, Qt::Key_Up);
        QCOMPARE(w->eEq->text(), QString("x*y"));
        QTest::keyClick(w->eEq, Qt::Key_Up);
        QCOMPARE(w->eEq->text(), QString("sin(x)"));
        draw(w->eEq, "x+y");
        w.tick();
        QTRY_COMPARE_WITH_TIMEOUT(fileReading(path).Session.Equation, std::string("x+y"), 5000);
        const SessionReading written = fileReading(path);
        QCOMPARE(written.Session.Tilt, 0);
        QCOMPARE(written.Session.History, (std::vector<std::string>{"x+y", "x*y", "sin(x)"}));
    }

    // A window that was not asked to keep its session, as every other window test makes it,
    // reads and writes no settings; the tests' own settings folder is a private one.
    void aWindowAloneKeepsNothing() {
        QVERIFY(QStandardPaths::isTestModeEnabled());
        const QString settings = defaultSettingsPath();
        QVERIFY2(settings.contains("/.qttest/"), qPrintable(settings));
        QFile::remove(settings);
        Window w;
        typeEquation(w, "x*y");
        QTest::keyClick(w->eEq, Qt::Key_Return);
        w.tick();
        waitForTheWrite();
        QVERIFY(!QFileInfo::exists(settings));
    }
};

REGISTER_WINDOW_TEST(SessionTest);
#include "SessionTest.moc"
