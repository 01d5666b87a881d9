// The view from the wheel and the keyboard: the wheel scales, Home and "Reset view" bring back
// the start-up view, the arrows turn and tilt it while the graph has the focus; and the
// tooltips of both strips.

#include "TestRegistry.h"
#include "WindowFixture.h"
#include "model/FormatValue.h"

#include <QAction>
#include <QHelpEvent>
#include <QMenu>
#include <QPushButton>
#include <QToolTip>
#include <QWheelEvent>

namespace {

constexpr QPoint OnGraph{200, 150};

void turnWheel(QWidget* graph, int delta) {
    QWheelEvent event(QPointF(OnGraph), graph->mapToGlobal(QPointF(OnGraph)), QPoint(),
                      QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(graph, &event);
}

// A click as the system delivers it, so that the graph takes the focus as it would on a desktop.
void focusGraph(const Window& w) {
    QTest::mouseClick(w->iGraph, Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(w->iGraph->hasFocus());
}

// The radius after n scaling steps from 1, as a drag in Scale mode would leave it.
Extended radiusAfter(int notches) {
    Extended r = 1;
    for (int k = 0; k < std::abs(notches); ++k)
        r = notches > 0 ? r / 1.1L : r * 1.1L;
    return r;
}

QString shown(Extended v) {
    return QString::fromStdString(FormatValue(v, '.'));
}

// The tooltip shown over a point of a strip; empty when none is. A tooltip fades out over a
// moment, so the last one is gone before the next is asked for.
QString toolTipAt(QWidget* strip, QPoint at) {
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return QStringLiteral("(the last tooltip stays)");
    QHelpEvent event(QEvent::ToolTip, at, strip->mapToGlobal(at));
    QCoreApplication::sendEvent(strip, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

class GraphViewTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    // deltas: what the wheel reports, event by event, in eighths of a degree.
    void wheelScalesLikeAScalingStep_data() {
        QTest::addColumn<bool>("onlyY");
        QTest::addColumn<QList<int>>("deltas");
        QTest::addColumn<int>("notches");
        QTest::newRow("a notch away, no selection: all three") << false << QList<int>{120} << 1;
        QTest::newRow("two notches back, y selected") << true << QList<int>{-240} << -2;
        QTest::newRow("fine wheel, four quarters") << false << QList<int>{30, 30, 30, 30} << 1;
        QTest::newRow("fine wheel, three quarters") << false << QList<int>{30, 30, 30} << 0;
        QTest::newRow("a notch and a half, then half") << true << QList<int>{180, 60} << 2;
        QTest::newRow("turning back drops the part") << false << QList<int>{90, -30, 90} << 0;
    }
    void wheelScalesLikeAScalingStep() {
        QFETCH(bool, onlyY);
        QFETCH(QList<int>, deltas);
        QFETCH(int, notches);
        Window w;
        SceneState& s = w.scene();
        if (onlyY) {
            chooseSideItem(w, int(itemIndex(SideItem::Scale)));
            SetAxisSel(s, false, true, false);
        }
        w.tick();
        const QString fieldBefore = w->tsViews->eRadX->text();
        for (const int delta : deltas)
            turnWheel(w->iGraph, delta);
        const Extended scaled = radiusAfter(notches);
        QCOMPARE(s.Radius.x, onlyY ? 1 : scaled);
        QCOMPARE(s.Radius.y, scaled);
        QCOMPARE(s.Radius.z, onlyY ? 1 : scaled);
        // The Views page shows a new radius; without a whole notch it is left as it was.
        QCOMPARE(w->tsViews->eRadX->text(), notches != 0 ? shown(s.Radius.x) : fieldBefore);
        QCOMPARE(w->tsViews->eRadY->text(), notches != 0 ? shown(s.Radius.y) : fieldBefore);
        // The picture follows at the next tick.
        QCOMPARE(s.NeedRedraw, notches != 0);
    }

    void wheelDoesNothingOnTheAboutPage() {
        Window w;
        chooseSideItem(w, int(itemIndex(SideItem::About)));
        const QString fieldBefore = w->tsViews->eRadX->text();
        turnWheel(w->iGraph, 360);
        QCOMPARE(w.scene().Radius.x, Extended(1));
        QCOMPARE(w->tsViews->eRadX->text(), fieldBefore);
    }

    // Home on the graph and the menu's "Reset view" both undo a turn, a center and a radius.
    void homeAndResetViewBringBackTheStartUpView_data() {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("Home") << false;
        QTest::newRow("Reset view") << true;
    }
    void homeAndResetViewBringBackTheStartUpView() {
        QFETCH(bool, byMenu);
        Window w;
        SceneState& s = w.scene();
        typeEquation(w, "x*y");
        QTest::keyClick(w->eEq, Qt::Key_Return);
        chooseView(w, int(itemIndex(PresetView::XY)));
        focusGraph(w);
        QTest::keyClick(w->iGraph, Qt::Key_Left);
        turnWheel(w->iGraph, 240);
        w->tsViews->eCntX->setText("3");
        w->tsViews->bViewsUpdate->click();
        QCOMPARE(s.Turn, 5);
        QCOMPARE(s.Center.x, Extended(3));
        QCOMPARE(s.ViewsMenu.Selected, -1);

        if (byMenu) {
            QCOMPARE(w->aResetView->text(), QString("Reset view"));
            QVERIFY(w->pmGraph->actions().contains(w->aResetView));
            w->aResetView->trigger();
        } else {
            focusGraph(w);
            QTest::keyClick(w->iGraph, Qt::Key_Home);
        }
        QCOMPARE(s.Tilt, 0);
        QCOMPARE(s.Turn, 0);
        QCOMPARE(s.Center.x, Extended(0));
        QCOMPARE(s.Radius.x, Extended(1));
        QCOMPARE(s.Radius.z, Extended(1));
        QCOMPARE(s.ViewsMenu.Selected, int(itemIndex(PresetView::XZ)));
        QCOMPARE(w->tsViews->eCntX->text(), QString("0"));
        QCOMPARE(w->tsViews->eRadY->text(), QString("1"));
        QVERIFY(s.NeedRotate);
    }

    // The arrows move the view as a drag in their direction, 5 degrees a press; the picture
    // turns at the next tick, and the right strip names a preset only when the view is one.
    void arrowsTurnAndTiltTheView() {
        Window w;
        SceneState& s = w.scene();
        focusGraph(w);
        QTest::keyClick(w->iGraph, Qt::Key_Right);
        QCOMPARE(s.Turn, 355);
        QCOMPARE(s.ViewsMenu.Selected, -1);
        QTest::keyClick(w->iGraph, Qt::Key_Left);
        QCOMPARE(s.Turn, 0);
        QCOMPARE(s.ViewsMenu.Selected, int(itemIndex(PresetView::XZ)));
        for (int k = 0; k < 20; ++k)
            QTest::keyClick(w->iGraph, Qt::Key_Down);
        QCOMPARE(s.Tilt, -90);
        QCOMPARE(s.ViewsMenu.Selected, int(itemIndex(PresetView::XY)));
        QTest::keyClick(w->iGraph, Qt::Key_Up);
        QCOMPARE(s.Tilt, -85);
        QVERIFY(s.NeedRotate);
        const QImage before = w.graph();
        w.tick();
        QVERIFY(w.graph() != before);
        // With Ctrl an arrow is someone else's key.
        QTest::keyClick(w->iGraph, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(s.Tilt, -85);
    }

    // Where the focus is elsewhere, the keys belong to that control.
    void viewKeysNeedTheGraphsFocus() {
        Window w;
        SceneState& s = w.scene();
        typeEquation(w, "x+y");
        QTest::keyClick(w->eEq, Qt::Key_Left);
        QTest::keyClick(w->eEq, Qt::Key_Right);
        QTest::keyClick(w->eEq, Qt::Key_Home);
        QCOMPARE(s.Turn, 0);
        QCOMPARE(s.Tilt, 0);
        QCOMPARE(w->eEq->cursorPosition(), 0);
        QVERIFY(!s.NeedRotate);
    }

    // A click gives the graph the focus and ends the equation field's default button; Enter on
    // the graph presses nothing. Tab reaches the graph too (see KeyboardTest).
    void aClickGivesTheGraphTheFocus() {
        Window w;
        typeEquation(w, "x");
        QCOMPARE(w->DefaultButton(), w->bDraw);
        focusGraph(w);
        QCOMPARE(w->DefaultButton(), nullptr);
        QTest::keyClick(w->iGraph, Qt::Key_Return);
        QCOMPARE(w->windowTitle(), QString("ORVEX v0.77b"));
    }

    void everyIconHasATooltip_data() {
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("tip");
        QTest::newRow("render") << false << 0 << "Render mode";
        QTest::newRow("scale") << false << 1 << "Scale mode";
        QTest::newRow("center") << false << 2 << "Center mode";
        QTest::newRow("about") << false << 3 << "About";
        QTest::newRow("xy") << true << 0 << "XY: the view from above";
        QTest::newRow("yz") << true << 1 << "YZ: the view from the side";
        QTest::newRow("xz") << true << 2 << "XZ: the view from the front";
    }
    void everyIconHasATooltip() {
        QFETCH(bool, right);
        QFETCH(int, item);
        QFETCH(QString, tip);
        Window w;
        QWidget* strip = right ? w->iViewsMenu : w->iSideMenu;
        QCOMPARE(toolTipAt(strip, right ? viewItem(item) : sideItem(item)), tip);
        // Beside the icons, and on a side item's caption, there is none.
        const QPoint beside =
            right ? viewItem(item) + QPoint(0, 10) : sideItem(item) + QPoint(40, 0);
        QCOMPARE(toolTipAt(strip, beside), QString());
    }
};

REGISTER_WINDOW_TEST(GraphViewTest);
#include "GraphViewTest.moc"
