// The window on a screen at 200 %: run with QT_SCALE_FACTOR=2. The graph and the strips are
// made at the screen's resolution, and the mouse, which Qt reports in logical pixels, reaches the
// scene's rules in the graph's image pixels.

#include "TestRegistry.h"
#include "WindowFixture.h"
#include "cli/Commands.h"
#include "model/FormatValue.h"
#include "model/MenuCommands.h"
#include "model/Projection.h"

#include <QLabel>
#include <QTemporaryDir>
#include <cmath>
#include <sstream>

namespace {

constexpr double Ratio = 2;

// The logical position of an image pixel: half-pixel positions are what Qt reports for a pointer
// on an odd device pixel.
QPointF logical(int32_t x, int32_t y) {
    return QPointF(x / Ratio, y / Ratio);
}
QPointF logical(const TScreenPoint& p) {
    return logical(p.X, p.Y);
}

void sendAt(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButton button,
            Qt::MouseButtons held) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

void clickAt(QWidget* widget, QPointF at) {
    sendAt(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    sendAt(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

QString formatted(const Window& w, Extended v) {
    const QString point = w->locale().decimalPoint();
    return QString::fromStdString(FormatValue(v, char(point.at(0).unicode())));
}

} // namespace

class HighDensityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(qApp->devicePixelRatio() == Ratio, "run with QT_SCALE_FACTOR=2");
    }

    // Every canvas has two pixels per logical pixel along each side, and the strips' icons are
    // the pictures drawn at twice their size.
    void theCanvasesHaveTheScreensResolution() {
        Window w;
        QCOMPARE(w.graph().size(), w->iGraph->size() * 2);
        QCOMPARE(w.scene().GraphWidth, w->iGraph->width() * 2);
        QCOMPARE(w->iSideMenu->bitmap()->size(), w->iSideMenu->size() * 2);
        QCOMPARE(w->iViewsMenu->bitmap()->size(), w->iViewsMenu->size() * 2);
        QCOMPARE(w.scene().SideMenu.Items[0].Pictures[0].Width, 48);
        QCOMPARE(w.scene().ViewsMenu.Items[0].Pictures[0].Height, 18);
        // A click on the middle of a logical icon hits it.
        chooseSideItem(w, itemIndex(SideItem::Center));
        QCOMPARE(w.scene().SideMenu.Selected, int32_t(itemIndex(SideItem::Center)));
        chooseView(w, itemIndex(PresetView::YZ));
        QCOMPARE(w.scene().ViewsMenu.Selected, int32_t(itemIndex(PresetView::YZ)));
    }

    // A handle reaches 10 logical pixels: a press 7.5 logical pixels beside the x end (15 image
    // pixels) takes it; 11 logical pixels away nothing is taken.
    void aPressOnAHandleSelectsItsAxis() {
        Window w;
        SceneState& s = w.scene();
        chooseSideItem(w, itemIndex(SideItem::Render));
        turnViewTo(s, 25, 30);
        w.tick();
        clickAt(w->iGraph, logical(s.BaseEndX) + QPointF(11, 0));
        QCOMPARE(s.SideMenu.Selected, int32_t(itemIndex(SideItem::Render)));
        clickAt(w->iGraph, logical(s.BaseEndX) + QPointF(7.5, 0));
        QVERIFY(s.AxisSelX && !s.AxisSelY && !s.AxisSelZ);
        QCOMPARE(s.SideMenu.Selected, int32_t(itemIndex(SideItem::Scale)));
    }

    // In the view from above a press in Center mode makes the point under the pointer the
    // center, to the image pixel: a half-pixel position is an odd image pixel.
    void aCenterPickTakesThePointUnderThePointer() {
        Window w;
        SceneState& s = w.scene();
        chooseSideItem(w, itemIndex(SideItem::Center));
        chooseView(w, itemIndex(PresetView::XY));
        w.tick();
        const int32_t x = s.GraphWidth / 2 + 61;
        const int32_t y = s.GraphHeight / 2 - 35;
        const Extended cx = Extended(61) / s.Scale.x;
        const Extended cy = Extended(35) / s.Scale.y;
        sendAt(w->iGraph, QEvent::MouseMove, logical(x, y), Qt::NoButton, Qt::NoButton);
        QCOMPARE(w->laX->text(), "x: " + formatted(w, cx));
        QCOMPARE(w->laY->text(), "y: " + formatted(w, cy));
        sendAt(w->iGraph, QEvent::MouseButtonPress, logical(x, y), Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(double(s.Center.x), double(cx));
        QCOMPARE(double(s.Center.y), double(cy));
        QCOMPARE(w->tsViews->eCntX->text(), formatted(w, cx));
    }

    // Resting on the surface, the pointer reads the point drawn under it: the image pixel that
    // the logical position stands for, not the logical position itself.
    void hoveringReadsThePointUnderThePointer() {
        Window w;
        SceneState& s = w.scene();
        typeEquation(w, "x+y");
        QTest::keyClick(w->eEq, Qt::Key_Return);
        chooseSideItem(w, itemIndex(SideItem::Render));
        chooseView(w, itemIndex(PresetView::Oblique));
        w.tick();
        TScreenPoint p;
        QVERIFY(ProjectPoint(s, p, 0.3L, 0.2L, 0.5L));
        sendAt(w->iGraph, QEvent::MouseMove, logical(p), Qt::NoButton, Qt::NoButton);
        const auto value = [&w](const QLabel* label) {
            QString number = label->text().mid(3);
            number.replace(w->locale().decimalPoint(), QStringLiteral("."));
            return number.toDouble();
        };
        QVERIFY2(std::abs(value(w->laX) - 0.3) < 0.02, qPrintable(w->laX->text()));
        QVERIFY2(std::abs(value(w->laY) - 0.2) < 0.02, qPrintable(w->laY->text()));
        QVERIFY2(std::abs(value(w->laZ) - 0.5) < 0.03, qPrintable(w->laZ->text()));
    }

    // A drag over 20 logical pixels turns the view by 10 degrees, as on an ordinary screen.
    void aDragTurnsAsFarAsOnAnOrdinaryScreen() {
        Window w;
        SceneState& s = w.scene();
        const QPointF from(200, 150);
        sendAt(w->iGraph, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        sendAt(w->iGraph, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        sendAt(w->iGraph, QEvent::MouseMove, from + QPointF(20, 14), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(s.Turn, 350);
        QCOMPARE(s.Tilt, -7);
    }

    // The about page is laid out in logical pixels too: its lines start 10 logical pixels in,
    // and its third line, 50 logical pixels down, ends below 100 image pixels.
    void theAboutPageKeepsItsLogicalLayout() {
        Window w;
        chooseSideItem(w, itemIndex(SideItem::About));
        const QImage page = w.graph().convertToFormat(QImage::Format_RGB32);
        QRect ink;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (page.pixel(x, y) != qRgb(255, 255, 255))
                    ink |= QRect(x, y, 1, 1);
        QVERIFY2(ink.left() >= 20 && ink.left() < 26, qPrintable(QString::number(ink.left())));
        QVERIFY2(ink.top() >= 20 && ink.top() < 30, qPrintable(QString::number(ink.top())));
        QVERIFY2(ink.bottom() > 105 && ink.bottom() < 130,
                 qPrintable(QString::number(ink.bottom())));
    }

    // The graph is what orvex-cli writes with --scale 2, pixel for pixel.
    void theGraphIsWhatTheCliWritesAtScaleTwo() {
        Window w;
        typeEquation(w, "sin(x)*cos(y)");
        QTest::keyClick(w->eEq, Qt::Key_Return);
        w.tick();
        QTemporaryDir dir;
        const std::string file = dir.filePath("dense.png").toStdString();
        std::istringstream in;
        std::ostringstream out, err;
        QCOMPARE(
            runCli({"render", "sin(x)*cos(y)", "-o", file, "--scale", "2"}, CliIo{in, out, err}),
            int(ExitOk));
        const QImage written =
            QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_RGB32);
        const QImage shown = w.graph().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(written.size(), shown.size());
        QVERIFY(written == shown);
    }
};

REGISTER_WINDOW_TEST(HighDensityTest);
#include "HighDensityTest.moc"
