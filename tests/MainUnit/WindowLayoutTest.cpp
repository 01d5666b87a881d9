// The window's first size on screens of several sizes and densities, and a remembered place on a
// screen smaller than the one it was saved on: arithmetic alone, no window.

#include "MainUnit/WindowLayout.h"

#include "TestRegistry.h"

#include <QRect>
#include <QSize>

namespace {

QSize toQt(layout::Size s) {
    return {s.Width, s.Height};
}

QRect toQt(layout::Place p) {
    return {p.X, p.Y, p.Width, p.Height};
}

// The free area of a screen in logical pixels: its lines divided by the pixel ratio, less a
// panel of `panel` logical pixels at the bottom.
QSize freeArea(QSize physical, double ratio, int panel) {
    return {int(physical.width() / ratio), int(physical.height() / ratio) - panel};
}

} // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void theMinimumKeepsAUsableGraph() {
        const layout::Size least = layout::minimumWindow();
        const int graphHeight =
            layout::optionsTop(least.Height, false) - layout::RowsHeight - layout::BevelHeight;
        QCOMPARE(least.Width - layout::StripsWidth, layout::MinimumGraph.Width);
        QCOMPARE(graphHeight, layout::MinimumGraph.Height);
        // Folding the options gives their whole height to the graph.
        QCOMPARE(layout::optionsTop(least.Height, true) - layout::optionsTop(least.Height, false),
                 layout::OptionsHeight);
    }

    void theFirstSizeFitsTheScreen_data() {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("expected");
        const auto row = [](const char* name, QSize available, QSize expected) {
            QTest::newRow(name) << available << expected;
        };
        row("1080 lines at 1, panel 40", freeArea({1920, 1080}, 1, 40), {700, 530});
        row("1080 lines at 2, panel 40", freeArea({1920, 1080}, 2, 40), {700, 460});
        row("768 lines at 1.5, panel 32", freeArea({1366, 768}, 1.5, 32), {700, 440});
        row("720 lines at 2, below the minimum height", freeArea({1280, 720}, 2, 0), {624, 392});
        row("800 x 600 at 1, no panel", freeArea({800, 600}, 1, 0), {700, 530});
        row("the default and the frame exactly", {716, 570}, {700, 530});
        row("one pixel short each way", {715, 569}, {699, 529});
        row("smaller than the minimum", freeArea({640, 480}, 2, 0), {420, 392});
    }
    void theFirstSizeFitsTheScreen() {
        QFETCH(QSize, available);
        QFETCH(QSize, expected);
        QCOMPARE(toQt(layout::firstWindowSize({available.width(), available.height()})), expected);
    }

    void aRememberedPlaceIsCutToASmallerScreen_data() {
        QTest::addColumn<QRect>("remembered");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("expected");
        const QRect fullHd(0, 0, 1920, 1040);
        QTest::newRow("fits, kept")
            << QRect(100, 80, 900, 700) << fullHd << QRect(100, 80, 900, 700);
        QTest::newRow("fits partly off the screen, kept")
            << QRect(-20, 600, 700, 530) << fullHd << QRect(-20, 600, 700, 530);
        QTest::newRow("saved on a larger screen")
            << QRect(1800, 100, 1600, 1200) << QRect(0, 0, 1366, 728) << QRect(0, 0, 1350, 688);
        QTest::newRow("too wide for a second screen on the right")
            << QRect(2000, 50, 1400, 900) << QRect(1920, 0, 1280, 984)
            << QRect(1920, 44, 1264, 900);
        QTest::newRow("screen smaller than the minimum")
            << QRect(10, 10, 800, 600) << QRect(0, 0, 400, 300) << QRect(0, 0, 420, 392);
    }
    void aRememberedPlaceIsCutToASmallerScreen() {
        QFETCH(QRect, remembered);
        QFETCH(QRect, available);
        QFETCH(QRect, expected);
        const layout::Place fitted = layout::fitRememberedPlace(
            {remembered.x(), remembered.y(), remembered.width(), remembered.height()},
            {available.x(), available.y(), available.width(), available.height()});
        QCOMPARE(toQt(fitted), expected);
    }
};

REGISTER_WINDOW_TEST(WindowLayoutTest);
#include "WindowLayoutTest.moc"
