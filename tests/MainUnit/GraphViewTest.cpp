// The view from the wheel and the keyboard: the wheel zooms the picture, F and "Fit" fit it,
// Home and "Reset view" bring back the start-up view, the arrows turn and tilt it while the graph
// has the focus; and the tooltips of both strips.

#include "TestRegistry.h"
#include "WindowFixture.h"
#include "model/RememberedSession.h"

#include <QAction>
#include <QHelpEvent>
#include <QLabel>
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

// The zoom after n notches from 1.
Extended zoomAfter(int notches) {
    Extended zoom = 1;
    for (int k = 0; k < std::abs(notches); ++k)
        zoom = notches > 0 ? zoom * 1.1L : zoom / 1.1L;
    return zoom;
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

bool sameVector(const TVector& a, const TVector& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// The six fields of the Views page.
QStringList viewsFields(const Window& w) {
    const ViewsPage* page = w->tsViews;
    return {page->eCntX->text(), page->eCntY->text(), page->eCntZ->text(),
            page->eRadX->text(), page->eRadY->text(), page->eRadZ->text()};
}

} // namespace

class GraphViewTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    // deltas: what the wheel reports, event by event, in eighths of a degree.
    void wheelZoomsThePictureAndKeepsTheData_data() {
        QTest::addColumn<bool>("onlyY");
        QTest::addColumn<QList<int>>("deltas");
        QTest::addColumn<int>("notches");
        QTest::newRow("a notch away, no selection") << false << QList<int>{120} << 1;
        QTest::newRow("two notches back, y selected") << true << QList<int>{-240} << -2;
        QTest::newRow("five notches away") << false << QList<int>{120, 120, 120, 120, 120} << 5;
        QTest::newRow("fine wheel, four quarters") << false << QList<int>{30, 30, 30, 30} << 1;
        QTest::newRow("fine wheel, three quarters") << false << QList<int>{30, 30, 30} << 0;
        QTest::newRow("a notch and a half, then half") << true << QList<int>{180, 60} << 2;
        QTest::newRow("turning back drops the part") << false << QList<int>{90, -30, 90} << 0;
    }
    void wheelZoomsThePictureAndKeepsTheData() {
        QFETCH(bool, onlyY);
        QFETCH(QList<int>, deltas);
        QFETCH(int, notches);
        Window w;
        SceneState& s = w.scene();
        typeEquation(w, "x*y");
        QTest::keyClick(w->eEq, Qt::Key_Return);
        if (onlyY) {
            chooseSideItem(w, int(itemIndex(SideItem::Scale)));
            SetAxisSel(s, false, true, false);
        }
        w.tick();
        const QImage before = w.graph();
        const RememberedSession kept = captureScene(s);
        const QStringList fields = viewsFields(w);
        for (const int delta : deltas)
            turnWheel(w->iGraph, delta);
        QCOMPARE(double(s.Zoom), double(zoomAfter(notches)));
        // The data and what the Views page and the session hold of it stay as they were.
        QCOMPARE(viewsFields(w), fields);
        QVERIFY(sameVector(captureScene(s).Center, kept.Center));
        QVERIFY(sameVector(captureScene(s).Radius, kept.Radius));
        QCOMPARE(s.NeedRedraw, notches != 0);
        w.tick();
        QCOMPARE(w.graph() != before, notches != 0);
    }

    void wheelDoesNothingOnTheAboutPage() {
        Window w;
        chooseSideItem(w, int(itemIndex(SideItem::About)));
        turnWheel(w->iGraph, 360);
        QCOMPARE(double(w.scene().Zoom), 1.0);
    }

    // Home on the graph and the menu's "Reset view" both undo a turn and the wheel's zoom, and
    // keep the definition set that the user typed.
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
        w->tsViews->eCntX->setText("3");
        w->tsViews->eRadY->setText("2");
        w->tsViews->bViewsUpdate->click();
        w.tick();
        const QImage start = w.graph();
        const QStringList fields = viewsFields(w);
        chooseView(w, int(itemIndex(PresetView::XY)));
        focusGraph(w);
        QTest::keyClick(w->iGraph, Qt::Key_Left);
        for (int k = 0; k < 5; ++k)
            turnWheel(w->iGraph, 120);
        QCOMPARE(s.Turn, 5);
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
        QCOMPARE(double(s.Zoom), 1.0);
        QCOMPARE(double(s.Center.x), 3.0);
        QCOMPARE(double(s.Radius.y), 2.0);
        QCOMPARE(s.ViewsMenu.Selected, int(itemIndex(PresetView::XZ)));
        QCOMPARE(viewsFields(w), fields);
        QVERIFY(s.NeedRotate);
        w.tick();
        QCOMPARE(w.graph(), start);
    }

    // F on the graph and the menu's "Fit" zoom the picture to the range box; "Keep fitted" keeps
    // it so through a resize, and the wheel takes the zoom back into the user's hand.
    void fitAndKeepFitted() {
        Window w;
        SceneState& s = w.scene();
        typeEquation(w, "x*y");
        QTest::keyClick(w->eEq, Qt::Key_Return);
        focusGraph(w);
        QTest::keyClick(w->iGraph, Qt::Key_F);
        const Extended fitted = s.Zoom;
        QVERIFY(fitted != 1);
        QVERIFY(s.NeedRedraw);
        s.Zoom = 1;
        QVERIFY(w->pmGraph->actions().contains(w->aFitView));
        w->aFitView->trigger();
        QCOMPARE(double(s.Zoom), double(fitted));

        QVERIFY(w->pmGraph->actions().contains(w->aKeepFitted));
        w->aKeepFitted->trigger();
        QVERIFY(s.KeepFitted);
        w->resize(w->size() + QSize(300, 200));
        QTRY_VERIFY(s.GraphWidth > 600);
        w.tick();
        QVERIFY(s.Zoom > fitted);
        turnWheel(w->iGraph, 120);
        QVERIFY(!s.KeepFitted);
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

    // O does what the three-quarter view's icon does; typed into the equation it is a letter.
    void oShowsTheThreeQuarterView() {
        Window w;
        SceneState& s = w.scene();
        w->eEq->setFocus();
        QTest::keyClick(w->eEq, Qt::Key_O);
        QCOMPARE(w->eEq->text(), QString("o"));
        QCOMPARE(s.Turn, 0);
        typeEquation(w, "x*y");
        QTest::keyClick(w->eEq, Qt::Key_Return);
        w.tick();
        const QImage front = w.graph();
        focusGraph(w);
        w->laX->setText("x: 1");
        QTest::keyClick(w->iGraph, Qt::Key_O);
        QCOMPARE(s.Tilt, -30);
        QCOMPARE(s.Turn, 30);
        QCOMPARE(s.ViewsMenu.Selected, int(itemIndex(PresetView::Oblique)));
        QCOMPARE(w->laX->text(), QString("x: -"));
        w.tick();
        QVERIFY(w.graph() != front);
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
        QTest::newRow("three-quarter")
            << true << 3 << "Oblique: the view from above and in front (key O)";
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
