// The commands of the two icon strips and the about page.

#include "TestRegistry.h"
#include "WindowFixture.h"

#include <QLabel>

namespace {

// Clicks and moves the mouse over the two icon strips and checks what comes of it in the scene
// state, the graph picture, the strip's own bitmap and the cursor. Drawn text is not read: pixels
// of one exact colour are counted in an area, black or blue for letters and white for empty
// ground. The loops include bottom() and right(), which QRect puts at the last row and column
// inside, so a blank area of 568 by 198 counts exactly 568 * 198.
int pixelsOf(const QImage& image, QRect area, QRgb colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

} // namespace

class StripsTest : public QObject {
    Q_OBJECT
private slots:
    // The about page is drawn once by the command; the painter leaves it alone at every tick
    // until another item is chosen.
    void theAboutPageSurvivesTheTicks() {
        Window w;
        typeEquation(w, "x*y");
        QTest::keyClick(w->eEq, Qt::Key_Return);
        w.tick();
        chooseSideItem(w, itemIndex(SideItem::About));
        // A deep copy, so that painting on the graph later cannot change the picture compared
        // with.
        const QImage about = w.graph().copy();
        QVERIFY(pixelsOf(about, {10, 10, 200, 12}, qRgb(0, 0, 0)) > 20);
        QVERIFY(pixelsOf(about, {10, 30, 200, 12}, qRgb(0, 0, 0)) > 20);
        QVERIFY(pixelsOf(about, {102, 50, 200, 12}, qRgb(0, 0, 255)) > 20);
        QCOMPARE(pixelsOf(about, {0, 100, 568, 198}, qRgb(255, 255, 255)), 568 * 198);
        // Both requests are raised to give the tick a reason to paint over the page.
        w.scene().NeedRedraw = true;
        w.scene().NeedRotate = true;
        w.tick();
        QCOMPARE(w.graph(), about);
        chooseSideItem(w, itemIndex(SideItem::About));
        QCOMPARE(w.graph(), about);
        chooseSideItem(w, itemIndex(SideItem::Render));
        w.tick();
        QVERIFY(w.graph() != about);
    }

    // Choosing Scale mode gives back the axes selected when it was last left.
    void scaleModeRestoresItsSavedSelection() {
        Window w;
        SceneState& s = w.scene();
        chooseSideItem(w, itemIndex(SideItem::Scale));
        QVERIFY(s.AxisSelX && s.AxisSelY && s.AxisSelZ);
        QCOMPARE(int(s.DrawMode), int(DrawingMode::Wireframe));
        // Leaves Y alone selected. Going to Render clears the three live flags, so the selection
        // must be kept elsewhere, and the detour through About must not save the cleared flags
        // over it.
        s.AxisSelX = false;
        s.AxisSelZ = false;
        chooseSideItem(w, itemIndex(SideItem::Render));
        QVERIFY(!s.AxisSelX && !s.AxisSelY && !s.AxisSelZ);
        QCOMPARE(int(s.DrawMode), int(DrawingMode::Render));
        chooseSideItem(w, itemIndex(SideItem::About));
        chooseSideItem(w, itemIndex(SideItem::Scale));
        QVERIFY(!s.AxisSelX && s.AxisSelY && !s.AxisSelZ);
        // Center mode draws the wireframe without perspective.
        chooseSideItem(w, itemIndex(SideItem::Center));
        QCOMPARE(int(s.DrawMode), int(DrawingMode::Wireframe));
        QVERIFY(!s.Perspective);
        // A click beside the icons keeps the selected item.
        click(w->iSideMenu, {90, 200});
        QCOMPARE(s.SideMenu.Selected, int32_t(itemIndex(SideItem::Center)));
    }

    void theRightStripSetsPresetViews_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("tilt");
        QTest::addColumn<int>("turn");
        QTest::newRow("XY") << int(itemIndex(PresetView::XY)) << -90 << 0;
        QTest::newRow("YZ") << int(itemIndex(PresetView::YZ)) << 0 << 90;
        QTest::newRow("XZ") << int(itemIndex(PresetView::XZ)) << 0 << 0;
        QTest::newRow("three-quarter") << int(itemIndex(PresetView::Oblique)) << -30 << 30;
    }
    void theRightStripSetsPresetViews() {
        QFETCH(int, item);
        QFETCH(int, tilt);
        QFETCH(int, turn);
        Window w;
        SceneState& s = w.scene();
        // 17 and 33 match no preset angle, so each row shows both angles being set, even where the
        // preset is 0.
        s.Turn = 17;
        s.Tilt = 33;
        s.NeedRotate = false;
        // A coordinate read in the old view must give way to the dash once the view changes.
        w->laX->setText("x: 1");
        chooseView(w, item);
        QCOMPARE(s.ViewsMenu.Selected, item);
        QCOMPARE(s.Tilt, tilt);
        QCOMPARE(s.Turn, turn);
        QVERIFY(s.NeedRotate);
        QCOMPARE(w->laX->text(), QString("x: -"));
    }

    void aClickBetweenViewIconsKeepsTheView() {
        Window w;
        SceneState& s = w.scene();
        s.Turn = 17;
        // This point lies between two icons. The -1 below means that no view is chosen, and the
        // turn of 17 shows that no preset was applied.
        click(w->iViewsMenu, {14, 24});
        QCOMPARE(s.ViewsMenu.Selected, -1);
        QCOMPARE(s.Turn, 17);
    }

    void hoveringNamesTheModes() {
        Window w;
        const TSideMenu& menu = w.scene().SideMenu;
        move(w->iSideMenu, sideItem(itemIndex(SideItem::Center)));
        QCOMPARE(menu.Hovered, int32_t(itemIndex(SideItem::Center)));
        QCOMPARE(w->iSideMenu->cursor().shape(), Qt::PointingHandCursor);
        // The caption's blue letters stand right of the icon.
        const QImage& strip = *w->iSideMenu->bitmap();
        QVERIFY(pixelsOf(strip, {34, 70, 60, 14}, qRgb(0, 0, 255)) > 10);
        // This point is inside the caption's own area, x 34 to 93 and y 70 to 83. The caption is
        // no part of the icon, so the pointer there ends the hover and the blue letters go.
        move(w->iSideMenu, {60, 76});
        QCOMPARE(menu.Hovered, -1);
        QCOMPARE(pixelsOf(strip, {34, 70, 60, 14}, qRgb(0, 0, 255)), 0);
        QCOMPARE(w->iSideMenu->cursor().shape(), Qt::ArrowCursor);
        move(w->iViewsMenu, viewItem(itemIndex(PresetView::YZ)));
        QCOMPARE(w->iViewsMenu->cursor().shape(), Qt::PointingHandCursor);
        move(w->iViewsMenu, {14, 24});
        QCOMPARE(w->iViewsMenu->cursor().shape(), Qt::ArrowCursor);
    }
};

REGISTER_WINDOW_TEST(StripsTest);
#include "StripsTest.moc"
