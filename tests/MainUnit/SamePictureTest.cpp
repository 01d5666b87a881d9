// The window and orvex-cli render draw the same picture of the same scene: each scene is set up
// once through the window's controls, as a user does, and once as orvex-cli's scene options, and
// the two pictures must agree pixel for pixel.

#include "MainUnit/widgets/MaskEdit.h"
#include "TestRegistry.h"
#include "WindowFixture.h"
#include "cli/Commands.h"

#include <QCheckBox>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The positions of the items in the two icon strips, top to bottom.
const QStringList ModeItems = {"render", "scale", "center"};
const QStringList ViewItems = {"xy", "yz", "xz"};

void clickBox(QCheckBox* box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 8));
}

void typeInto(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// The digit fields keep a digit in every position, so a number is typed over the old one.
void typeDigits(MaskEdit* field, const QString& digits) {
    field->setFocus();
    field->deselect();
    field->setCursorPosition(0);
    QTest::keyClicks(field, digits);
}

// The Visuals controls of one drawing mode: the page has a group for each.
struct VisualsGroup {
    QCheckBox* colorSign;
    QCheckBox* positive;
    QCheckBox* negative;
    QCheckBox* defSet;
    MaskEdit* baseSize;
    MaskEdit* density;
};

VisualsGroup visualsGroup(const Window& w, bool wireframe) {
    if (wireframe)
        return {w->tsVisuals->cbwfColDifVal, w->tsVisuals->cbwfShwPosVal,
                w->tsVisuals->cbwfShwNegVal, w->tsVisuals->cbwfShwDefSet,
                w->tsVisuals->mewfBaseSize,  w->tsVisuals->mewfGrdDns};
    return {w->tsVisuals->cbrrColDifVal, w->tsVisuals->cbrrShwPosVal, w->tsVisuals->cbrrShwNegVal,
            w->tsVisuals->cbrrShwDefSet, w->tsVisuals->merrBaseSize,  w->tsVisuals->merrGrdDns};
}

// Sets one option of the Visuals page and presses its Update. The check after each action makes
// a control that missed the event fail here, by name, rather than as a picture that differs.
void setVisualsOption(const Window& w, const VisualsGroup& g, const QString& option,
                      const QString& value) {
    w->pcOptions->setCurrentWidget(w->tsVisuals);
    const struct {
        const char* name;
        QCheckBox* box;
        bool checked;
    } flags[] = {
        {"--color-sign", g.colorSign, true},
        {"--hide-positive", g.positive, false},
        {"--hide-negative", g.negative, false},
        {"--hide-defset", g.defSet, false},
        {"--no-range-box", w->tsVisuals->cbwfShwRngBox, false},
        {"--axes-in-list", w->tsVisuals->cbBasAllVis, false},
    };
    bool known = false;
    for (const auto& flag : flags) {
        if (option != QLatin1String(flag.name))
            continue;
        known = true;
        clickBox(flag.box);
        QVERIFY2(flag.box->isChecked() == flag.checked, qPrintable(option));
    }
    if (option == "--density" || option == "--base-size") {
        known = true;
        MaskEdit* field = option == "--density" ? g.density : g.baseSize;
        typeDigits(field, value);
        QCOMPARE(field->maskedText(), value);
    }
    QVERIFY2(known, qPrintable("no control for " + option));
    QTest::mouseClick(w->tsVisuals->bVisualsUpdate, Qt::LeftButton);
}

// Types X,Y,Z into the three fields and presses the Views page's Update.
void setDefinitionSet(const Window& w, QLineEdit* x, QLineEdit* y, QLineEdit* z,
                      const QString& triple) {
    const QStringList parts = triple.split(',');
    QCOMPARE(parts.size(), 3);
    w->pcOptions->setCurrentWidget(w->tsViews);
    typeInto(x, parts[0]);
    typeInto(y, parts[1]);
    typeInto(z, parts[2]);
    QTest::mouseClick(w->tsViews->bViewsUpdate, Qt::LeftButton);
}

// Sets one of orvex-cli's scene options through the window's controls. The Visuals options go to
// the group of the mode being drawn; orvex-cli applies them to the group of the mode that --mode
// draws, so a row chooses its mode before them.
void playOption(const Window& w, const QString& option, const QString& value, bool wireframe) {
    if (option == "--mode") {
        QVERIFY(ModeItems.contains(value));
        chooseSideItem(w, int(ModeItems.indexOf(value)));
    } else if (option == "--view") {
        QVERIFY(ViewItems.contains(value));
        chooseView(w, int(ViewItems.indexOf(value)));
    } else if (option == "--fit") {
        QTest::keyClick(w->iGraph, Qt::Key_F);
    } else if (option == "--center") {
        setDefinitionSet(w, w->tsViews->eCntX, w->tsViews->eCntY, w->tsViews->eCntZ, value);
    } else if (option == "--radius") {
        setDefinitionSet(w, w->tsViews->eRadX, w->tsViews->eRadY, w->tsViews->eRadZ, value);
    } else {
        setVisualsOption(w, visualsGroup(w, wireframe), option, value);
    }
}

bool takesValue(const QString& option) {
    static const QStringList withValue = {"--mode",   "--view",    "--center",
                                          "--radius", "--density", "--base-size"};
    return withValue.contains(option);
}

// Drags on the graph with one button from near its corner, where no handle lies, in a few steps
// as a hand moves, and lets go.
void dragOnGraph(const Window& w, QPoint by, Qt::MouseButton button) {
    const QPoint from(20, 20);
    move(w->iGraph, from);
    press(w->iGraph, from, button);
    constexpr int Steps = 4;
    for (int k = 1; k <= Steps; ++k)
        move(w->iGraph, from + by * k / Steps, button);
    release(w->iGraph, from + by, button);
}

// Runs orvex-cli render in this process, for a screen of the ratio the window has; an empty
// image when it did not succeed.
QImage renderWithCli(const QTemporaryDir& dir, const QString& name, const QString& equation,
                     const QStringList& options) {
    const QString file = dir.filePath(name);
    std::vector<std::string> args = {"render", equation.toStdString(), "-o", file.toStdString()};
    for (const QString& option : options)
        args.push_back(option.toStdString());
    if (const qreal ratio = qApp->devicePixelRatio(); ratio != 1)
        args.insert(args.end(), {"--scale", QString::number(ratio).toStdString()});
    std::istringstream in;
    std::ostringstream out, err;
    const int code = runCli(args, CliIo{in, out, err});
    if (code != ExitOk) {
        qWarning("orvex-cli render exited with %d: %s", code, err.str().c_str());
        return {};
    }
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

// Where two pictures of one size differ: how many pixels, their bounding box, and the first.
QString differences(const QImage& window, const QImage& cli) {
    int count = 0;
    QRect box;
    QString first;
    for (int y = 0; y < window.height(); ++y)
        for (int x = 0; x < window.width(); ++x) {
            if (window.pixel(x, y) == cli.pixel(x, y))
                continue;
            if (count++ == 0)
                first = QString("first at (%1, %2): window #%3, orvex-cli #%4")
                            .arg(x)
                            .arg(y)
                            .arg(window.pixel(x, y) & 0xffffff, 6, 16, QChar('0'))
                            .arg(cli.pixel(x, y) & 0xffffff, 6, 16, QChar('0'));
            box |= QRect(x, y, 1, 1);
        }
    if (count == 0)
        return {};
    return QString("%1 pixels differ within x %2..%3, y %4..%5; %6")
        .arg(count)
        .arg(box.left())
        .arg(box.right())
        .arg(box.top())
        .arg(box.bottom())
        .arg(first);
}

bool isUniform(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
    return true;
}

// A perspective projection leaves a point nearer to the eye than its limit where an earlier
// projection put it, and the painters still draw it there. On a graph so narrow that the eye comes
// that close, the window shows positions left from its own earlier views and sizes, orvex-cli
// those left from its start-up.
const char* const StalePositions = "points too near the eye keep positions of earlier projections";

// After a refresh tick the window's graph is the picture that orvex-cli writes for the options
// so far. step names the user's last action in a failure; knownDifference, when given, is why the
// two are known to differ after it.
void expectSamePicture(const Window& w, QTemporaryDir& dir, const QString& equation,
                       const QStringList& options, const QString& step,
                       const char* knownDifference = nullptr) {
    w.tick();
    const QImage shown = w.graph().convertToFormat(QImage::Format_RGB32);
    const QImage written = renderWithCli(dir, "scene.png", equation, options);
    QVERIFY2(!written.isNull(), qPrintable(step + ": " + options.join(' ')));
    QVERIFY2(written.size() == shown.size(), qPrintable(step));
    const QString diff = differences(shown, written);
    QString failure = step + ": " + diff;
    if (!diff.isEmpty() && knownDifference == nullptr) {
        dir.setAutoRemove(false);
        shown.save(dir.filePath("window.png"));
        failure += "; both pictures kept in " + dir.path();
    }
    if (knownDifference != nullptr)
        QEXPECT_FAIL("", qPrintable(step + ": " + knownDifference + "; " + diff), Abort);
    QVERIFY2(diff.isEmpty(), qPrintable(failure));
    QVERIFY2(!isUniform(shown), qPrintable(step + ": an empty picture would prove nothing"));
}

} // namespace

class SamePictureTest : public QObject {
    Q_OBJECT
private slots:
    // scene: orvex-cli's scene options, which are also played on the window's controls.
    // windowSize: the window is resized to it (an empty size keeps the start-up size).
    // drag, button: a drag on the graph; orvex-cli gets the angles that the window ends with.
    void windowAndCliDrawTheSamePicture_data() {
        QTest::addColumn<QString>("equation");
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QSize>("windowSize");
        QTest::addColumn<QPoint>("drag");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("differsAfter");
        const QString wave = "sin(x)*cos(y)";
        const QString root = "sqrt(x+y)-0.5";
        const QSize startSize;
        const QPoint still;
        const int none = Qt::NoButton;
        const int left = Qt::LeftButton;
        const int right = Qt::RightButton;
        auto row = [](const char* name, const QString& equation, const char* scene, QSize size,
                      QPoint drag, int button, const char* differsAfter = "") {
            QTest::newRow(name) << equation << QString(scene) << size << drag << button
                                << QString(differsAfter);
        };
        row("render, as started", wave, "", startSize, still, none);
        row("wireframe", wave, "--mode scale", startSize, still, none);
        row("center mode, view xy", wave, "--view xy --mode center", startSize, still, none);
        row("center mode, view yz", root, "--mode center --view yz", startSize, still, none);
        row("view xy", wave, "--view xy", startSize, still, none);
        row("view yz", root, "--view yz", startSize, still, none);
        row("render, left drag", wave, "", startSize, {-46, -38}, left);
        // Four steps of 50 pixels up: the last one starts below 85 degrees and overshoots.
        row("render, tilted past the top", wave, "", startSize, {0, -200}, left);
        row("center mode, right drag", root, "--mode center", startSize, {-60, 30}, right);
        row("wireframe, right drag", wave, "--mode scale", startSize, {70, -24}, right);
        row("render visuals: sign colours, no negatives, base 7, density 25", wave,
            "--mode render --color-sign --hide-negative --base-size 7 --density 25", startSize,
            still, none);
        row("render visuals: no positives, no definition set, axes in list", root,
            "--hide-positive --hide-defset --axes-in-list", startSize, {30, -50}, left);
        row("render visuals: axes in list, base 0, density 10", wave,
            "--axes-in-list --base-size 0 --density 10", startSize, still, none);
        row("wireframe visuals: sign colours, no negatives, no box, base 9, density 35", wave,
            "--mode scale --color-sign --hide-negative --no-range-box --base-size 9 --density 35",
            startSize, still, none);
        row("center mode visuals: no positives, no definition set, base 6", root,
            "--mode center --hide-positive --hide-defset --base-size 6", startSize, still, none);
        row("render, center and radius", wave, "--center 0.5,-0.25,0.1 --radius 2,1.5,0.5",
            startSize, still, none);
        row("wireframe, center and radius", root, "--mode scale --center 1,0.5,0 --radius 0.5,2,1",
            startSize, {-20, -30}, left);
        row("render, larger window", wave, "", QSize(900, 700), still, none);
        row("render, fitted in a larger window", wave, "--view xy --radius 2,1,0.5 --fit",
            QSize(900, 700), still, none);
        row("wireframe, fitted", root, "--mode scale --center 1,0.5,0 --fit", startSize, still,
            none);
        // A graph 68 pixels wide puts the eye 37 pixels in front of the center.
        row("render, narrow window", wave, "", QSize(200, 250), still, none, "resized");
        row("center mode, view xz, smaller window", root,
            "--mode center --view xz --center 0,0,-0.5 --radius 1.5,1.5,1", QSize(520, 480), still,
            none);
    }
    // The pictures are compared after every action, so that a control which forgets to ask for
    // a repaint is caught even when a later action would paint over its omission.
    void windowAndCliDrawTheSamePicture() {
        QFETCH(QString, equation);
        QFETCH(QString, scene);
        QFETCH(QSize, windowSize);
        QFETCH(QPoint, drag);
        QFETCH(int, button);
        QFETCH(QString, differsAfter);
        auto knownDifference = [&](const QString& step) {
            return step == differsAfter ? StalePositions : nullptr;
        };
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Window w;
        // orvex-cli writes numbers with "." whatever the locale; the window follows its locale.
        w->setLocale(QLocale::c());
        typeEquation(w, equation);
        QTest::mouseClick(w->bDraw, Qt::LeftButton);
        QVERIFY(w->windowTitle().startsWith("ORVEX v0.77b, z="));
        QStringList options;
        expectSamePicture(w, dir, equation, options, "drawn", knownDifference("drawn"));
        if (QTest::currentTestFailed())
            return;

        if (windowSize.isValid()) {
            w.allowAnySize();
            w->resize(windowSize);
            QTRY_COMPARE(w->size(), windowSize);
            // The graph's logical size; at a pixel ratio above 1 its image is that much larger.
            const QSize graph = w->iGraph->size();
            options << "--size" << QString("%1x%2").arg(graph.width()).arg(graph.height());
            expectSamePicture(w, dir, equation, options, "resized", knownDifference("resized"));
            if (QTest::currentTestFailed())
                return;
        }
        const QStringList sceneOptions = scene.split(' ', Qt::SkipEmptyParts);
        bool wireframe = false;
        for (qsizetype k = 0; k < sceneOptions.size(); ++k) {
            const QString option = sceneOptions[k];
            const QString value = takesValue(option) ? sceneOptions.value(++k) : QString();
            if (option == "--mode")
                wireframe = value != "render";
            playOption(w, option, value, wireframe);
            if (QTest::currentTestFailed())
                return;
            options << option;
            if (!value.isEmpty())
                options << value;
            const QString step = (option + " " + value).trimmed();
            expectSamePicture(w, dir, equation, options, step, knownDifference(step));
            if (QTest::currentTestFailed())
                return;
        }
        if (button != Qt::NoButton) {
            dragOnGraph(w, drag, Qt::MouseButton(button));
            options << "--tilt" << QString::number(w.scene().Tilt) << "--turn"
                    << QString::number(w.scene().Turn);
            expectSamePicture(w, dir, equation, options, "dragged", knownDifference("dragged"));
            if (QTest::currentTestFailed())
                return;
        }

        // A row whose options left the picture as it starts would compare nothing of them.
        if (!options.isEmpty()) {
            const QImage plain = renderWithCli(dir, "plain.png", equation, {});
            const QImage written = renderWithCli(dir, "scene.png", equation, options);
            QVERIFY(!plain.isNull() && !written.isNull());
            QVERIFY2(plain != written, "the scene options do not change the picture");
        }
    }
};

REGISTER_WINDOW_TEST(SamePictureTest);
#include "SamePictureTest.moc"
