// "Save picture..." and "Copy picture" from the window, and the graph's context menu: a saved
// file is the one orvex-cli render writes for the same scene, a failed save says why and leaves
// no file, a copy puts the graph on the clipboard.

#include "TestRegistry.h"
#include "WindowFixture.h"
#include "cli/Commands.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <sstream>

namespace {

// Hands the next modal window (the file dialog, a message box) to `answer` once it shows, as a
// user would meet it.
void answerNextModal(std::function<void(QWidget*)> answer) {
    auto* timer = new QTimer;
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, answer, waited] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr && ++*waited < 500)
            return;
        timer->stop();
        timer->deleteLater();
        if (modal != nullptr)
            answer(modal);
    });
    timer->start(10);
}

// The text of the next message box, which is then closed.
std::shared_ptr<QString> closeNextMessage() {
    auto text = std::make_shared<QString>();
    answerNextModal([text](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            *text = box->text();
            box->accept();
        } else {
            modal->close();
        }
    });
    return text;
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The bytes of orvex-cli render's file for the equation and scene options, run in this process.
QByteArray renderedByCli(const QString& file, const QString& equation, const QStringList& options) {
    std::vector<std::string> args = {"render", equation.toStdString(), "-o", file.toStdString()};
    for (const QString& option : options)
        args.push_back(option.toStdString());
    std::istringstream in;
    std::ostringstream out, err;
    if (runCli(args, CliIo{in, out, err}) != ExitOk)
        qWarning("orvex-cli render: %s", err.str().c_str());
    return contentOf(file);
}

// The graph's logical size, and on a screen of high density its ratio: the image is that much
// larger.
QStringList sizeOption(const Window& w) {
    QStringList options = {"--size",
                           QString("%1x%2").arg(w->iGraph->width()).arg(w->iGraph->height())};
    if (const qreal ratio = qApp->devicePixelRatio(); ratio != 1)
        options << "--scale" << QString::number(ratio);
    return options;
}

// A scene orvex-cli can name: an equation drawn in Scale mode, whose wireframe carries labels,
// turned 15 degrees left and tilted 10 up with the arrow keys.
QStringList setUpScene(const Window& w, const QString& equation) {
    // orvex-cli writes numbers with "." whatever the locale; the window follows its locale.
    w->setLocale(QLocale::c());
    typeEquation(w, equation);
    QTest::keyClick(w->eEq, Qt::Key_Return);
    chooseSideItem(w, int(itemIndex(SideItem::Scale)));
    QTest::mouseClick(w->iGraph, Qt::LeftButton, {}, QPoint(20, 20));
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Up, Qt::Key_Up})
        QTest::keyClick(w->iGraph, key);
    return QStringList{"--mode", "scale", "--tilt", "10", "--turn", "15"} + sizeOption(w);
}

bool isUniform(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
    return true;
}

QStringList entryTexts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

} // namespace

class PictureCommandsTest : public QObject {
    Q_OBJECT
private slots:
    // Ctrl+S through the file dialog, as a user types a path into it.
    void saveThroughTheDialogWritesWhatOrvexCliRenders() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Window w;
        const QStringList options = setUpScene(w, "sin(x)*cos(y)");
        const QString path = dir.filePath("saved.png");
        QString offered;
        answerNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            auto* name = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
            if (name == nullptr) {
                modal->close();
                return;
            }
            offered = name->text();
            // A desktop gives the dialog the focus as it opens; the offscreen platform does not.
            QApplication::setActiveWindow(dialog);
            name->setFocus();
            name->selectAll();
            QTest::keyClicks(name, path);
            QTest::keyClick(name, Qt::Key_Return);
            // A dialog that did not take the path must not keep the test waiting.
            if (dialog->isVisible())
                dialog->reject();
        });
        QTest::keyClick(w->eEq, Qt::Key_S, Qt::ControlModifier);

        QCOMPARE(offered, QString("sin(x)_cos(y).png"));
        const QByteArray saved = contentOf(path);
        QVERIFY(!saved.isEmpty());
        QCOMPARE(saved, renderedByCli(dir.filePath("cli.png"), "sin(x)*cos(y)", options));
        const QImage picture = QImage::fromData(saved).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture, w.graph().convertToFormat(QImage::Format_RGB32));
        QVERIFY(!isUniform(picture));
        QCOMPARE(w->laReason->text(), QString("saved saved.png"));
    }

    // The next picture is offered in the folder of the last one, named after the equation.
    void svgByItsExtensionAndTheNextOneOfferedBesideIt() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Window w;
        const QStringList options = setUpScene(w, "x^2-y^2");
        const QString path = dir.filePath("saved.svg");
        QStringList offered;
        w->ChoosePicturePath = [&](const QString& suggested) {
            offered << suggested;
            return path;
        };
        w->aSavePicture->trigger();
        const QByteArray saved = contentOf(path);
        QVERIFY(saved.startsWith("<svg "));
        QCOMPARE(saved, renderedByCli(dir.filePath("cli.svg"), "x^2-y^2", options));
        w->aSavePicture->trigger();
        QCOMPARE(offered.size(), 2);
        QVERIFY(offered[0].endsWith("/x^2-y^2.png"));
        QCOMPARE(offered[1], QDir(dir.path()).filePath("x^2-y^2.png"));
    }

    void unwritableFileIsNamedWithItsReasonAndLeavesNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << "missing/a.png"
                                        << "No such file or directory";
        QTest::newRow("folder in the way") << "taken.png"
                                           << "Is a directory";
        QTest::newRow("not a picture type") << "a.jpg"
                                            << "unknown picture type";
    }
    void unwritableFileIsNamedWithItsReasonAndLeavesNothing() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir("taken.png"));
        Window w;
        typeEquation(w, "x*y");
        QTest::keyClick(w->eEq, Qt::Key_Return);
        const QString path = dir.filePath(name);
        w->ChoosePicturePath = [&](const QString&) { return path; };
        const std::shared_ptr<QString> message = closeNextMessage();
        w->aSavePicture->trigger();
        QVERIFY2(message->contains(path), qPrintable(*message));
        QVERIFY2(message->contains(reason), qPrintable(*message));
        const QStringList left =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QCOMPARE(left, QStringList{"taken.png"});
        QVERIFY(QDir(dir.filePath("taken.png")).isEmpty());
    }

    // The about page is no picture of the graph: saying so beats a white file.
    void theAboutPageIsNotSaved() {
        Window w;
        chooseSideItem(w, int(itemIndex(SideItem::About)));
        bool asked = false;
        w->ChoosePicturePath = [&](const QString&) {
            asked = true;
            return QString();
        };
        const std::shared_ptr<QString> message = closeNextMessage();
        QTest::keyClick(w->eEq, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!asked);
        QVERIFY2(message->startsWith("The about page is shown."), qPrintable(*message));
    }

    void copyPutsTheGraphOnTheClipboard() {
        Window w;
        typeEquation(w, "sin(x)*cos(y)");
        QTest::keyClick(w->eEq, Qt::Key_Return);
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(w->eEq, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.convertToFormat(QImage::Format_RGB32),
                 w.graph().convertToFormat(QImage::Format_RGB32));
        QVERIFY(!isUniform(copied));
        QCOMPARE(w->laReason->text(), QString("picture copied"));
        // The field's own copy is left alone: the equation was not taken as text.
        QCOMPARE(w->eEq->text(), QString("sin(x)*cos(y)"));
    }

    // A right click opens the menu; a right drag turns the view and opens nothing.
    void rightClickWithoutDragOpensTheMenu() {
        Window w;
        const QPoint at(200, 150);
        press(w->iGraph, at, Qt::RightButton);
        move(w->iGraph, at + QPoint(40, 0), Qt::RightButton);
        release(w->iGraph, at + QPoint(40, 0), Qt::RightButton);
        QTest::qWait(50);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);

        press(w->iGraph, at, Qt::RightButton);
        move(w->iGraph, at + QPoint(1, 1), Qt::RightButton);
        release(w->iGraph, at + QPoint(1, 1), Qt::RightButton);
        QTRY_COMPARE(QApplication::activePopupWidget(), w->pmGraph);
        QCOMPARE(
            entryTexts(w->pmGraph),
            (QStringList{"Save picture...", "Copy picture", "Reset view", "Fit\tF", "Keep fitted",
                         "&Colours", "Cell &edges", "Axis &numbers", "&Title"}));
        // The drag's quick drawing is over by the time the menu shows.
        QVERIFY(w.scene().DrawMode != DrawingMode::None);
        w->pmGraph->close();

        // The menu key on the graph opens it too.
        QTest::mouseClick(w->iGraph, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::keyClick(w->iGraph, Qt::Key_Menu);
        QTRY_COMPARE(QApplication::activePopupWidget(), w->pmGraph);
        w->pmGraph->close();
    }
};

REGISTER_WINDOW_TEST(PictureCommandsTest);
#include "PictureCommandsTest.moc"
