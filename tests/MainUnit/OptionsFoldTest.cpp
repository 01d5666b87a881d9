// The options area folded away and back, the smallest window, and where the focus goes.

#include "MainUnit/WindowLayout.h"
#include "MainUnit/widgets/MaskEdit.h"
#include "TestRegistry.h"
#include "WindowFixture.h"

#include <QAction>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The graph at the default size with the options shown: the picture of the start-up window.
constexpr QSize DefaultGraph(568, 298);

void expectGraph(const Window& w, QSize size) {
    QCOMPARE(w->iGraph->size(), size);
    QCOMPARE(QSize(w.scene().GraphWidth, w.scene().GraphHeight), size);
}

} // namespace

class OptionsFoldTest : public QObject {
    Q_OBJECT
private slots:
    // The key folds from a field of a page, whose focus goes to the equation field; the button
    // brings the pages back and the graph to its start-up size.
    void foldingGivesTheOptionsRoomToTheGraph() {
        Window w;
        expectGraph(w, DefaultGraph);
        w->pcOptions->setCurrentWidget(w->tsVisuals);
        w->tsVisuals->merrGrdDns->setFocus();
        QCOMPARE(QApplication::focusWidget(), w->tsVisuals->merrGrdDns);

        QTest::keyClick(w->tsVisuals->merrGrdDns, Qt::Key_O,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(w->OptionsFolded());
        QVERIFY(!w->pcOptions->isVisible());
        QCOMPARE(QApplication::focusWidget(), w->eEq);
        expectGraph(w, DefaultGraph + QSize(0, layout::OptionsHeight));
        QCOMPARE(w->eEq->y(), w->height() - 30);
        QVERIFY(w->aFoldOptions->isChecked());
        QVERIFY2(w->bFoldOptions->toolTip().startsWith("Show"),
                 qPrintable(w->bFoldOptions->toolTip()));
        QVERIFY(w->bFoldOptions->toolTip().contains("Ctrl+Shift+O"));
        w.tick();
        QCOMPARE(w.graph().size(),
                 (DefaultGraph + QSize(0, layout::OptionsHeight)) * w->iGraph->devicePixelRatioF());

        w->bFoldOptions->click();
        QVERIFY(!w->OptionsFolded());
        QVERIFY(w->pcOptions->isVisible());
        QVERIFY(!w->aFoldOptions->isChecked());
        QVERIFY(w->bFoldOptions->toolTip().startsWith("Hide"));
        expectGraph(w, DefaultGraph);
        QCOMPARE(w->pcOptions->geometry(), QRect(0, 370, 700, layout::OptionsHeight));
    }

    // A focus outside the area stays where it is.
    void foldingLeavesTheGraphItsFocus() {
        Window w;
        w->iGraph->setFocus();
        w->aFoldOptions->trigger();
        QVERIFY(w->OptionsFolded());
        QCOMPARE(QApplication::focusWidget(), w->iGraph);
    }

    // A page's key, whose tab is hidden with the pages, brings them back with that page.
    void aPageKeyUnfoldsOnItsPage() {
        Window w;
        QCOMPARE(w->pcOptions->currentWidget(), static_cast<QWidget*>(w->tsEq));
        w->SetOptionsFolded(true);
        QTest::keyClick(w->eEq, Qt::Key_W, Qt::AltModifier);
        QVERIFY(!w->OptionsFolded());
        QVERIFY(w->pcOptions->isVisible());
        QCOMPARE(w->pcOptions->currentWidget(), static_cast<QWidget*>(w->tsViews));
    }

    // Shrunk as far as it goes, the window keeps a graph worth turning; folded, a taller one.
    void theWindowKeepsAUsableGraph() {
        Window w;
        w->resize(300, 200);
        const layout::Size least = layout::minimumWindow();
        QTRY_COMPARE(w->size(), QSize(least.Width, least.Height));
        expectGraph(w, QSize(layout::MinimumGraph.Width, layout::MinimumGraph.Height));
        QVERIFY(w->bDraw->geometry().right() < w->width());
        w->SetOptionsFolded(true);
        expectGraph(w, QSize(layout::MinimumGraph.Width,
                             layout::MinimumGraph.Height + layout::OptionsHeight));
    }
};

REGISTER_WINDOW_TEST(OptionsFoldTest);
#include "OptionsFoldTest.moc"
