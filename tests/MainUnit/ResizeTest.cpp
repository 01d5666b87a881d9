// The layout rule at other sizes, down to a window with no room for the graph at all.

#include "TestRegistry.h"
#include "WindowFixture.h"
#include "model/Sampling.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {

// QTRY_COMPARE runs the event loop until the size has arrived, so the layout has followed by the
// time a caller looks at it.
void resizeTo(const Window& w, QSize size) {
    w.allowAnySize();
    w->resize(size);
    QTRY_COMPARE(w->size(), size);
}

// Counts exact matches only: qRgb gives full alpha, each match adds 1, and an image without pixels
// gives 0.
int silverPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == qRgb(192, 192, 192);
    return count;
}

// Every gesture of the graph, on whatever graph there is.
void useEveryGesture(const Window& w) {
    // The corner is the one point that a graph of a single pixel still has; the moves below leave
    // such a graph.
    const QPoint p(0, 0);
    for (int mode :
         {itemIndex(SideItem::Render), itemIndex(SideItem::Scale), itemIndex(SideItem::Center)}) {
        chooseSideItem(w, mode);
        move(w->iGraph, p);
        press(w->iGraph, p, Qt::LeftButton);
        // The last argument is the set of buttons held, so the right button joins a left drag,
        // leaves it, and the left drag goes on.
        press(w->iGraph, p, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
        move(w->iGraph, p + QPoint(0, 5), Qt::LeftButton | Qt::RightButton);
        release(w->iGraph, p, Qt::RightButton, Qt::LeftButton);
        move(w->iGraph, p + QPoint(7, 9), Qt::LeftButton);
        release(w->iGraph, p);
        // Ticking inside the loop lets each mode handle its gestures before the next is chosen.
        w.tick();
    }
    chooseView(w, itemIndex(PresetView::XY));
    move(w->iGraph, p + QPoint(1, 1));
    w.tick();
}

} // namespace

// Qt Test runs each slot once per row of its _data slot, with a new Window each time, so no size
// or gesture carries over.
class ResizeTest : public QObject {
    Q_OBJECT
private slots:
    void theRowsFollowTheOptionsArea_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("larger") << QSize(900, 700);
        QTest::newRow("narrower") << QSize(520, 480);
        QTest::newRow("design") << QSize(700, 530);
    }
    void theRowsFollowTheOptionsArea() {
        QFETCH(QSize, size);
        Window w;
        // No tick may lower the flag between the resize and the check.
        w->Timer1->stop();
        // Cleared so that a raised flag at the end can only come from the resize.
        w.scene().NeedRedraw = false;
        // Must be read before resizeTo, after which the two sizes are equal.
        const bool changed = w->size() != size;
        resizeTo(w, size);
        // At 700 x 530, top is 370 and the graph is 568 x 298, starting at (101, 1).
        const int top = size.height() - 160;
        const int width = size.width();
        QCOMPARE(w->pcOptions->geometry(), QRect(0, top, width, 160));
        QCOMPARE(w->pMain->geometry(), QRect(0, 0, width, top - 70));
        QCOMPARE(w->pStatus->geometry(), QRect(0, top - 66, width, 20));
        QCOMPARE(w->pbRnd->geometry(), QRect(0, top - 46, width, 10));
        QCOMPARE(w->laZIsEqual->y(), top - 30);
        QCOMPARE(w->eEq->geometry(), QRect(24, top - 30, width - 95, 23));
        // QRect::right() is the last column inside, hence the + 1: at width 700 the field ends at
        // 628 and the button starts at 636.
        QCOMPARE(w->bDraw->pos(), QPoint(w->eEq->geometry().right() + 1 + 7, top - 30));
        QCOMPARE(w->iGraph->geometry(), QRect(101, 1, width - 132, top - 72));
        QCOMPARE(w->iViewsMenu->geometry(), QRect(width - 31, 1, 30, top - 72));
        const SceneState& s = w.scene();
        QCOMPARE(s.GraphWidth, width - 132);
        QCOMPARE(s.GraphHeight, top - 72);
        QCOMPARE(w.graph().size(), QSize(width - 132, top - 72));
        // Half the graph's width over 2: 568 gives 142.
        QCOMPARE(double(s.Scale.x), (width - 132) / 2.0 / 2.0);
        // A new size asks for a paint; the window's own size gets no resize at all.
        QCOMPARE(s.NeedRedraw, changed);
    }

    // The graph may shrink to nothing; painting, picking and reading out must still work, and
    // the surface comes back with the room.
    void anyWindowSizeWorks_data() {
        QTest::addColumn<QSize>("size");
        // Here top is 72, so top - 72 leaves a height of 0.
        QTest::newRow("no height for the graph") << QSize(700, 232);
        QTest::newRow("no width for the graph") << QSize(132, 530);
        QTest::newRow("one pixel of graph") << QSize(133, 233);
        QTest::newRow("smaller than the options") << QSize(60, 100);
    }
    void anyWindowSizeWorks() {
        QFETCH(QSize, size);
        Window w;
        typeEquation(w, "x*y");
        QTest::keyClick(w->eEq, Qt::Key_Return);
        resizeTo(w, size);
        w.tick();
        useEveryGesture(w);
        // For 60 x 100 the layout sums give -72 and -132, so this holds only if sizes stop at
        // zero.
        QVERIFY(w.scene().GraphWidth >= 0 && w.scene().GraphHeight >= 0);
        chooseSideItem(w, itemIndex(SideItem::About));
        resizeTo(w, QSize(700, 530));
        chooseSideItem(w, itemIndex(SideItem::Render));
        // The gestures may have changed the view, so it is set to known values. Writing the fields
        // directly bypasses the controls, so scale, samples and NeedRotate are brought up to date
        // by hand before the tick.
        w.scene().Turn = 20;
        w.scene().Tilt = 30;
        w.scene().Radius = Vector(1, 1, 1);
        w.scene().Center = Vector(0, 0, 0);
        UpdateScale(w.scene());
        SampleGrids(w.scene());
        w.scene().NeedRotate = true;
        w.tick();
        QVERIFY(silverPixels(w.graph()) > 1000);
    }
};

REGISTER_WINDOW_TEST(ResizeTest);
#include "ResizeTest.moc"
