// The mouse on the graph: rotation, scaling, fast drawing, handles, and Center mode.

#include "TestRegistry.h"
#include "Vecs/Vecs.h"
#include "WindowFixture.h"
#include "model/FormatValue.h"
#include "model/Projection.h"

#include <QLabel>
#include <QLineEdit>
#include <cmath>

namespace {

constexpr QPoint Start{200, 150};

// Rests the pointer at `from`, then drags with `held` by (dx, dy) in one event.
void drag(const Window& w, QPoint from, int dx, int dy, Qt::MouseButton button = Qt::LeftButton) {
    move(w->iGraph, from);
    press(w->iGraph, from, button);
    move(w->iGraph, from + QPoint(dx, dy), button);
}

QString formatted(const Window& w, Extended v) {
    const QString point = w->locale().decimalPoint();
    return QString::fromStdString(FormatValue(v, char(point.at(0).unicode())));
}

// The number a readout label shows after its name ("x: "), read with the window's decimal mark.
double readoutValue(const Window& w, const QLabel* label) {
    QString number = label->text().mid(3);
    number.replace(w->locale().decimalPoint(), QStringLiteral("."));
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : NAN;
}

// Where the model point lies on the graph widget, in its logical pixels.
QPoint pointerAt(const Window& w, Extended x, Extended y, Extended z) {
    TScreenPoint p;
    if (!ProjectPoint(w.scene(), p, x, y, z))
        return {-1, -1};
    const double ratio = w.scene().PixelRatio;
    return {int(std::lround(p.X / ratio)), int(std::lround(p.Y / ratio))};
}

// A view in which no handle lies on another.
void turnAwayFromPresets(const Window& w) {
    w.scene().Turn = 30;
    w.scene().Tilt = 25;
    w.scene().NeedRotate = true;
    w.tick();
}

} // namespace

class GraphMouseTest : public QObject {
    Q_OBJECT
private slots:
    void oneButtonDragRotates_data() {
        QTest::addColumn<int>("turn");
        QTest::addColumn<int>("tilt");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("newTurn");
        QTest::addColumn<int>("newTilt");
        QTest::newRow("right from 0 wraps") << 0 << 0 << 20 << 0 << 350 << 0;
        QTest::newRow("right from 3 wraps") << 3 << 0 << 10 << 0 << 358 << 0;
        QTest::newRow("right from 90") << 90 << 0 << 10 << 0 << 85 << 0;
        QTest::newRow("left from 356 wraps") << 356 << 0 << -10 << 0 << 1 << 0;
        QTest::newRow("left from 100") << 100 << 0 << -9 << 0 << 104 << 0;
        QTest::newRow("down from -85 overshoots") << 0 << -85 << 0 << 40 << 0 << -105;
        QTest::newRow("down below -85 clamps") << 0 << -105 << 0 << 2 << 0 << -90;
        QTest::newRow("up from 85 overshoots") << 0 << 85 << 0 << -4 << 0 << 87;
        QTest::newRow("up above 85 clamps") << 0 << 87 << 0 << -2 << 0 << 90;
        QTest::newRow("one pixel is half of nothing") << 40 << 10 << 1 << 1 << 40 << 10;
        QTest::newRow("diagonal") << 40 << 10 << 6 << -8 << 37 << 14;
    }
    void oneButtonDragRotates() {
        QFETCH(int, turn);
        QFETCH(int, tilt);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(int, newTurn);
        QFETCH(int, newTilt);
        Window w;
        SceneState& s = w.scene();
        s.Turn = turn;
        s.Tilt = tilt;
        s.NeedRotate = false;
        drag(w, Start, dx, dy);
        QCOMPARE(s.Turn, newTurn);
        QCOMPARE(s.Tilt, newTilt);
        QVERIFY(s.NeedRotate);
        release(w->iGraph, Start + QPoint(dx, dy));
    }

    // The matrix follows the angles at the next tick; the right strip gives up its preset once
    // an event starts outside the preset views.
    void rotationReachesTheViewAtTheNextTick() {
        Window w;
        SceneState& s = w.scene();
        drag(w, Start, 20, 40, Qt::RightButton);
        QCOMPARE(s.ViewsMenu.Selected, int32_t(itemIndex(PresetView::XZ)));
        move(w->iGraph, Start + QPoint(24, 40), Qt::RightButton);
        QCOMPARE(s.ViewsMenu.Selected, -1);
        QCOMPARE(s.Turn, 348);
        QCOMPARE(s.Tilt, -20);
        w.tick();
        QVERIFY(!s.NeedRotate);
        const Extended pi = std::acos(Extended(-1));
        const TMatrix expected =
            MatMul(RotMatrix(s.Tilt * pi / 180, 0, 0), RotMatrix(0, 0, s.Turn * pi / 180));
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                QCOMPARE(double(s.ViewMatrix.m[r][c]), double(expected.m[r][c]));
    }

    // In Scale mode, with both buttons down, each event that moved 2 pixels or more scales the
    // selected axes by 1.1 once; smaller moves do nothing.
    void bothButtonsScaleTheSelectedAxes() {
        Window w;
        SceneState& s = w.scene();
        chooseSideItem(w, itemIndex(SideItem::Scale));
        QVERIFY(s.AxisSelX && s.AxisSelY && s.AxisSelZ);
        move(w->iGraph, Start);
        press(w->iGraph, Start, Qt::LeftButton);
        press(w->iGraph, Start, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
        const Qt::MouseButtons both = Qt::LeftButton | Qt::RightButton;
        move(w->iGraph, Start + QPoint(0, 1), both);
        QCOMPARE(double(s.Radius.x), 1.0);
        move(w->iGraph, Start + QPoint(0, 3), both);
        QCOMPARE(double(s.Radius.x), double(1 / 1.1L));
        QCOMPARE(double(s.Radius.z), double(1 / 1.1L));
        QCOMPARE(double(s.Scale.x), double(s.HalfSize.x / (s.Radius.x * 2)));
        QCOMPARE(w->tsViews->eRadX->text(), formatted(w, 1 / 1.1L));
        QVERIFY(s.NeedRedraw && s.RenderGridStale);
        move(w->iGraph, Start + QPoint(0, -40), both);
        move(w->iGraph, Start + QPoint(0, -80), both);
        QCOMPARE(double(s.Radius.y), double(1 / 1.1L * 1.1L * 1.1L));
        release(w->iGraph, Start, Qt::RightButton, Qt::LeftButton);
        QCOMPARE(double(s.RestRadius.y), double(s.Radius.y));
        release(w->iGraph, Start, Qt::LeftButton);
    }

    void bothButtonsOutsideScaleModeDoNothing() {
        Window w;
        chooseSideItem(w, itemIndex(SideItem::Render));
        SceneState& s = w.scene();
        s.AxisSelX = true;
        move(w->iGraph, Start);
        press(w->iGraph, Start, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
        move(w->iGraph, Start + QPoint(0, 30), Qt::LeftButton | Qt::RightButton);
        QCOMPARE(double(s.Radius.x), 1.0);
        QCOMPARE(s.Tilt, 0);
    }

    void rightButtonDrawsFastWhileHeld_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("heldParts");
        QTest::addColumn<int>("heldDrawing");
        QTest::addColumn<bool>("heldPerspective");
        QTest::addColumn<int>("afterDrawing");
        QTest::addColumn<bool>("afterPerspective");
        QTest::newRow("render") << int(itemIndex(SideItem::Render)) << 7
                                << int(DrawingMode::Wireframe) << true << int(DrawingMode::Render)
                                << true;
        QTest::newRow("scale") << int(itemIndex(SideItem::Scale)) << 13 << int(DrawingMode::None)
                               << true << int(DrawingMode::Wireframe) << true;
        QTest::newRow("center") << int(itemIndex(SideItem::Center)) << 5 << int(DrawingMode::None)
                                << false << int(DrawingMode::Wireframe) << false;
    }
    void rightButtonDrawsFastWhileHeld() {
        QFETCH(int, mode);
        QFETCH(int, heldParts);
        QFETCH(int, heldDrawing);
        QFETCH(bool, heldPerspective);
        QFETCH(int, afterDrawing);
        QFETCH(bool, afterPerspective);
        Window w;
        SceneState& s = w.scene();
        chooseSideItem(w, mode);
        press(w->iGraph, Start, Qt::RightButton);
        QCOMPARE(int(s.ViewParts.Bits()), heldParts);
        QCOMPARE(int(s.DrawMode), heldDrawing);
        QCOMPARE(s.Perspective, heldPerspective);
        release(w->iGraph, Start, Qt::RightButton);
        QCOMPARE(int(s.ViewParts.Bits()), 7);
        QCOMPARE(int(s.DrawMode), afterDrawing);
        QCOMPARE(s.Perspective, afterPerspective);
    }

    // Shift toggles one axis and keeps the others; a plain click selects one axis alone; the
    // center handle selects all three. Any hit switches to Scale mode.
    void handlesSelectAxes() {
        Window w;
        SceneState& s = w.scene();
        chooseSideItem(w, itemIndex(SideItem::Render));
        turnAwayFromPresets(w);
        click(w->iGraph, at(s.BaseEndX), Qt::LeftButton, Qt::ShiftModifier);
        QVERIFY(s.AxisSelX && !s.AxisSelY && !s.AxisSelZ);
        QCOMPARE(s.SideMenu.Selected, int32_t(itemIndex(SideItem::Scale)));
        QCOMPARE(int(s.DrawMode), int(DrawingMode::Wireframe));
        w.tick();
        click(w->iGraph, at(s.BaseEndZ), Qt::LeftButton, Qt::ShiftModifier);
        QVERIFY(s.AxisSelX && !s.AxisSelY && s.AxisSelZ);
        click(w->iGraph, at(s.BaseEndX), Qt::LeftButton, Qt::ShiftModifier);
        QVERIFY(!s.AxisSelX && !s.AxisSelY && s.AxisSelZ);
        QCOMPARE(s.SideMenu.Selected, int32_t(itemIndex(SideItem::Scale)));
        click(w->iGraph, at(s.BaseEndY));
        QVERIFY(!s.AxisSelX && s.AxisSelY && !s.AxisSelZ);
        click(w->iGraph, at(s.BaseCenter) + QPoint(-3, 3));
        QVERIFY(s.AxisSelX && s.AxisSelY && s.AxisSelZ);
        // Away from every handle a press changes nothing.
        chooseSideItem(w, itemIndex(SideItem::Render));
        click(w->iGraph, at(s.BaseCenter) + QPoint(200, 0));
        QCOMPARE(s.SideMenu.Selected, int32_t(itemIndex(SideItem::Render)));
        QVERIFY(!s.AxisSelX && !s.AxisSelY && !s.AxisSelZ);
    }

    // In the start-up view from the front the y axis points into the screen, so its end is drawn
    // on the center: a click there selects all three axes, and scaling keeps the picture's shape.
    void theCenterHandleInTheFrontView() {
        Window w;
        SceneState& s = w.scene();
        chooseSideItem(w, itemIndex(SideItem::Render));
        w.tick();
        QVERIFY(std::abs(s.BaseEndY.X - s.BaseCenter.X) <= 1);
        QVERIFY(std::abs(s.BaseEndY.Y - s.BaseCenter.Y) <= 1);
        click(w->iGraph, at(s.BaseCenter));
        QVERIFY(s.AxisSelX && s.AxisSelY && s.AxisSelZ);
        QCOMPARE(s.SideMenu.Selected, int32_t(itemIndex(SideItem::Scale)));
        w.tick();
        const QPoint from = at(s.BaseCenter) + QPoint(60, 0);
        move(w->iGraph, from);
        press(w->iGraph, from, Qt::LeftButton);
        press(w->iGraph, from, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
        move(w->iGraph, from + QPoint(0, 4), Qt::LeftButton | Qt::RightButton);
        for (const Extended radius : {s.Radius.x, s.Radius.y, s.Radius.z})
            QCOMPARE(double(radius), double(1 / 1.1L));
    }

    void thePointerOverAHandleShowsTheHand() {
        Window w;
        SceneState& s = w.scene();
        turnAwayFromPresets(w);
        move(w->iGraph, at(s.BaseEndZ) + QPoint(10, -10));
        QVERIFY(s.OverHandle);
        w.tick();
        QCOMPARE(w->iGraph->cursor().shape(), Qt::PointingHandCursor);
        move(w->iGraph, at(s.BaseEndZ) + QPoint(11, 0));
        QVERIFY(!s.OverHandle);
        w.tick();
        QCOMPARE(w->iGraph->cursor().shape(), Qt::SizeAllCursor);
        // With a base size of 0 there is nothing to hold.
        s.Options.rr.BaseSize = 0;
        move(w->iGraph, at(s.BaseCenter));
        QVERIFY(!s.OverHandle);
    }

    // In the view from above, Center mode reads out x, y and the surface's value there, and a
    // press makes the point under the pointer the center.
    void centerModeReadsOutAndMovesTheCenter_data() {
        QTest::addColumn<QString>("equation");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<bool>("defined");
        QTest::newRow("product") << "x*y" << 25 << -10 << true;
        QTest::newRow("middle of the graph") << "x*y+2" << 0 << 0 << true;
        QTest::newRow("logarithm left of the axis") << "ln(x)" << -30 << 5 << false;
    }
    void centerModeReadsOutAndMovesTheCenter() {
        QFETCH(QString, equation);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(bool, defined);
        Window w;
        SceneState& s = w.scene();
        typeEquation(w, equation);
        QTest::keyClick(w->eEq, Qt::Key_Return);
        chooseSideItem(w, itemIndex(SideItem::Center));
        chooseView(w, itemIndex(PresetView::XY));
        w.tick();
        const QPoint middle(s.GraphWidth / 2, s.GraphHeight / 2);
        move(w->iGraph, middle + QPoint(dx, dy));
        const Extended x = Extended(dx) / s.Scale.x;
        const Extended y = -Extended(dy) / s.Scale.y;
        QCOMPARE(w->laX->text(), "x: " + formatted(w, x));
        QCOMPARE(w->laY->text(), "y: " + formatted(w, y));
        if (defined) {
            TEq eq = surfaceEquation();
            eq.SetText(equation.toStdString());
            eq.SetArg(0, x);
            eq.SetArg(1, y);
            QCOMPARE(w->laZ->text(), "z: " + formatted(w, eq.Evaluate()));
        } else {
            QCOMPARE(w->laZ->text(), QString("z: indefined"));
        }
        // The readout stays through ticks in Center mode.
        w.tick();
        QVERIFY(w->laX->text() != "x: -");

        press(w->iGraph, middle + QPoint(dx, dy));
        QCOMPARE(double(s.Center.x), double(x));
        QCOMPARE(double(s.Center.y), double(y));
        QCOMPARE(double(s.Center.z), 0.0);
        QCOMPARE(w->tsViews->eCntX->text(), formatted(w, x));
        QCOMPARE(w->tsViews->eCntY->text(), formatted(w, y));
        QCOMPARE(w->tsViews->eCntZ->text(), QString("-"));
        QVERIFY(s.NeedRedraw && s.RenderGridStale);
        release(w->iGraph, middle + QPoint(dx, dy));

        // Another mode clears the readout at its next tick.
        chooseSideItem(w, itemIndex(SideItem::Render));
        w.tick();
        QCOMPARE(w->laX->text(), QString("x: -"));
        QCOMPARE(w->laY->text(), QString("y: -"));
        QCOMPARE(w->laZ->text(), QString("z: -"));
    }

    // Resting on the drawn surface of x + y, in a turned view, the pointer reads its point in
    // every mode: Render draws the filled cells, Scale and Center the wireframe. Off the surface
    // and once the pointer has left the graph, the labels say "-".
    void hoveringReadsTheSurfacePoint_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("scale") << int(itemIndex(SideItem::Scale));
        QTest::newRow("render") << int(itemIndex(SideItem::Render));
        QTest::newRow("center") << int(itemIndex(SideItem::Center));
    }
    void hoveringReadsTheSurfacePoint() {
        QFETCH(int, mode);
        Window w;
        SceneState& s = w.scene();
        typeEquation(w, "x+y");
        QTest::keyClick(w->eEq, Qt::Key_Return);
        chooseSideItem(w, mode);
        chooseView(w, itemIndex(PresetView::Oblique));
        w.tick();
        const QImage before = w.graph();
        const double zRange = double(2 * s.Radius.z);
        // Above the definition set, which hides the half of the plane below it.
        const struct { Extended x, y; } aims[] = {{0.3L, 0.2L}, {0.6L, -0.2L}, {-0.1L, 0.5L}};
        // The pointer is the system's: where it already stands, moving there sends no event.
        QTest::mouseMove(w->iGraph, {3, 3});
        for (const auto& aim : aims) {
            QTest::mouseMove(w->iGraph, pointerAt(w, aim.x, aim.y, aim.x + aim.y));
            const double x = readoutValue(w, w->laX);
            const double y = readoutValue(w, w->laY);
            const double z = readoutValue(w, w->laZ);
            QVERIFY2(std::abs(x - double(aim.x)) < 0.03, qPrintable(w->laX->text()));
            QVERIFY2(std::abs(y - double(aim.y)) < 0.03, qPrintable(w->laY->text()));
            QVERIFY2(std::abs(z - (x + y)) <= 0.01 * zRange, qPrintable(w->laZ->text()));
        }
        // The readout stays through idle ticks, and moves nothing.
        const Extended turn = s.Turn;
        w.tick();
        QVERIFY(w->laZ->text() != "z: -");
        QCOMPARE(s.Turn, turn);
        QCOMPARE(w.graph(), before);

        QTest::mouseMove(w->iGraph, {3, 3});
        QCOMPARE(w->laX->text(), QString("x: -"));
        QCOMPARE(w->laY->text(), QString("y: -"));
        QCOMPARE(w->laZ->text(), QString("z: -"));

        QTest::mouseMove(w->iGraph, pointerAt(w, 0.3L, 0.2L, 0.5L));
        QVERIFY(w->laZ->text() != "z: -");
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(w->iGraph, &leave);
        QCOMPARE(w->laX->text(), QString("x: -"));
        QCOMPARE(w->laZ->text(), QString("z: -"));
    }

    // In Center mode the view from above keeps its own readout: the pixel's x and y exactly, and
    // the equation's value there.
    void centerModeFromAboveKeepsItsReadout() {
        Window w;
        SceneState& s = w.scene();
        typeEquation(w, "x+y");
        QTest::keyClick(w->eEq, Qt::Key_Return);
        chooseSideItem(w, itemIndex(SideItem::Center));
        chooseView(w, itemIndex(PresetView::XY));
        w.tick();
        const QPoint middle(s.GraphWidth / 2, s.GraphHeight / 2);
        QTest::mouseMove(w->iGraph, {3, 3});
        QTest::mouseMove(w->iGraph, middle + QPoint(17, -9));
        const Extended x = Extended(17) / s.Scale.x;
        const Extended y = Extended(9) / s.Scale.y;
        QCOMPARE(w->laX->text(), "x: " + formatted(w, x));
        QCOMPARE(w->laY->text(), "y: " + formatted(w, y));
        TEq eq = surfaceEquation();
        eq.SetText("x+y");
        eq.SetArg(0, x);
        eq.SetArg(1, y);
        QCOMPARE(w->laZ->text(), "z: " + formatted(w, eq.Evaluate()));
    }

    // The side view reads out y and z; x runs along the line of sight and has no value there.
    void centerModeInTheSideView() {
        Window w;
        SceneState& s = w.scene();
        chooseSideItem(w, itemIndex(SideItem::Center));
        chooseView(w, itemIndex(PresetView::YZ));
        w.tick();
        const QPoint middle(s.GraphWidth / 2, s.GraphHeight / 2);
        move(w->iGraph, middle + QPoint(-14, 20));
        QCOMPARE(w->laX->text(), QString("x: -"));
        QCOMPARE(w->laY->text(), "y: " + formatted(w, Extended(-14) / s.Scale.y));
        QCOMPARE(w->laZ->text(), "z: " + formatted(w, Extended(-20) / s.Scale.z));
        press(w->iGraph, middle + QPoint(-14, 20));
        QCOMPARE(double(s.Center.x), 0.0);
        QCOMPARE(w->tsViews->eCntX->text(), QString("-"));
        QCOMPARE(w->tsViews->eCntZ->text(), formatted(w, Extended(-20) / s.Scale.z));
    }

    void aDoubleClickLeavesScaleModeOrAbout() {
        Window w;
        SceneState& s = w.scene();
        chooseSideItem(w, itemIndex(SideItem::Scale));
        s.AxisSelY = false;
        sendMouse(w->iGraph, QEvent::MouseButtonDblClick, Start, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(s.SideMenu.Selected, int32_t(itemIndex(SideItem::Render)));
        QCOMPARE(int(s.DrawMode), int(DrawingMode::Render));
        QVERIFY(s.SavedSelX && !s.SavedSelY && s.SavedSelZ);
        QVERIFY(!s.AxisSelX && !s.AxisSelZ);

        chooseSideItem(w, itemIndex(SideItem::About));
        sendMouse(w->iGraph, QEvent::MouseButtonDblClick, Start, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(s.SideMenu.Selected, int32_t(itemIndex(SideItem::Render)));

        chooseSideItem(w, itemIndex(SideItem::Center));
        sendMouse(w->iGraph, QEvent::MouseButtonDblClick, Start, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(s.SideMenu.Selected, int32_t(itemIndex(SideItem::Center)));
    }
};

REGISTER_WINDOW_TEST(GraphMouseTest);
#include "GraphMouseTest.moc"
