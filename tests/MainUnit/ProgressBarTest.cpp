// The progress bar while render mode paints: what it shows and what that costs in repaints.

#include "MainUnit/widgets/MaskEdit.h"
#include "TestRegistry.h"
#include "WindowFixture.h"
#include "model/MenuCommands.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>

namespace {

// The position of the bar at each paint that reaches it.
class PaintedPositions : public QObject {
public:
    explicit PaintedPositions(QProgressBar* bar) : bar_(bar) { bar->installEventFilter(this); }
    QList<int> positions;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            positions << bar_->value();
        return false;
    }

private:
    QProgressBar* bar_;
};

// The window set to the render density given, progress shown or not, a surface drawn and the
// view turned away from the presets, painted once: the bar stands at 100.
void prepare(const Window& w, int density, bool shown) {
    w->tsVisuals->merrGrdDns->setText(QString::number(density));
    w->tsVisuals->bVisualsUpdate->click();
    w->tsVisuals->cbShwPrg->setChecked(shown);
    typeEquation(w, "sin(3*x)*cos(3*y)");
    QTest::keyClick(w->eEq, Qt::Key_Return);
    QCOMPARE(w.scene().Options.rr.GrdDns, density);
    turnViewTo(w.scene(), 30, 30);
    w.tick();
    QCOMPARE(w->pbRnd->value(), 100);
}

// The positions of the paints that reach the bar during one tick after a turn of a degree.
QList<int> paintedDuringATurn(const Window& w) {
    PaintedPositions painted(w->pbRnd);
    turnViewTo(w.scene(), 30, 31);
    w.tick();
    return painted.positions;
}

const QList<int> Tenths{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

} // namespace

class ProgressBarTest : public QObject {
    Q_OBJECT
private slots:
    void everyTenthOnceWhenEveryStepIsShown_data() {
        QTest::addColumn<int>("density");
        QTest::addColumn<bool>("shown");
        QTest::newRow("smallest grid") << MinGridDensity << true;
        QTest::newRow("start-up grid") << 30 << true;
        QTest::newRow("largest grid") << MaxGridDensity << true;
        QTest::newRow("largest grid, progress off") << MaxGridDensity << false;
    }
    // The paint does not return to the event loop, so the bar is repainted on the spot: once per
    // tenth, however many cells share it.
    void everyTenthOnceWhenEveryStepIsShown() {
        QFETCH(int, density);
        QFETCH(bool, shown);
        Window w;
        w->ProgressStepTime = std::chrono::milliseconds(0);
        prepare(w, density, shown);
        QCOMPARE(paintedDuringATurn(w), shown ? Tenths : QList<int>());
        QCOMPARE(w->pbRnd->value(), 100);
    }

    // As the window runs, a paint shows at most the tenths, rising, and ends with the bar full.
    void atMostEveryTenthAsTheWindowRuns() {
        Window w;
        prepare(w, MaxGridDensity, true);
        const QList<int> painted = paintedDuringATurn(w);
        QVERIFY2(painted.size() <= Tenths.size(), qPrintable(QString::number(painted.size())));
        for (int k = 0; k < painted.size(); ++k) {
            QCOMPARE(painted[k] % 10, 0);
            QVERIFY(k == 0 || painted[k] > painted[k - 1]);
        }
        QCOMPARE(w->pbRnd->value(), 100);
    }
};

REGISTER_WINDOW_TEST(ProgressBarTest);
#include "ProgressBarTest.moc"
