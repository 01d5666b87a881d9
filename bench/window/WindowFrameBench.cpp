// Frames of the real window while the user turns the surface: a tick of the refresh timer after
// a one-degree turn, then the window's own repaint of the graph that the tick asked for. Render
// mode at the start-up density (30) and the largest one (99), with "Show progress" off (0), on
// as the window runs (1), and on with every tenth shown however short the paint (2), so the cost
// of the progress bar is the difference to the first. The bar's repaints are counted per frame.

#include "MainUnit/TForm1.h"
#include "MainUnit/pages/VisualsPage.h"
#include "MainUnit/widgets/MaskEdit.h"
#include "model/MenuCommands.h"
#include "model/SceneState.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr const char* Equation = "sin(3*x)*cos(3*y)/2";

// The window needs a QApplication; made once, on the offscreen platform unless another is
// chosen.
void ensureApplication() {
    static int argc = 1;
    static char name[] = "orvex_window_bench";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
}

// Counts the paints that reach one widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    long count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

// The window as the user sets it up: the render density typed into the Visuals page and
// applied, the progress box as asked, the equation drawn, the view turned away from the presets.
std::unique_ptr<TForm1> makeWindow(int density, bool progress) {
    ensureApplication();
    auto form = std::make_unique<TForm1>();
    form->show();
    QApplication::processEvents();
    form->tsVisuals->merrGrdDns->setText(QString::number(density));
    form->tsVisuals->bVisualsUpdate->click();
    form->tsVisuals->cbShwPrg->setChecked(progress);
    form->eEq->setText(QString::fromLatin1(Equation));
    form->bDraw->click();
    turnViewTo(form->Scene(), 30, 30);
    form->Timer1Timer();
    QApplication::processEvents();
    return form;
}

void BM_WindowRotationFrame(benchmark::State& state) {
    const auto density = int(state.range(0));
    const bool progress = state.range(1) != 0;
    auto form = makeWindow(density, progress);
    if (state.range(1) == 2)
        form->ProgressStepTime = std::chrono::milliseconds(0);
    SceneState& s = form->Scene();
    if (s.Options.rr.GrdDns != density || s.Options.ShwPrg != progress) {
        state.SkipWithError("the Visuals page did not take the settings");
        return;
    }
    PaintCounter barPaints(form->pbRnd);
    for (auto _ : state) {
        turnViewTo(s, s.Tilt, (s.Turn + 1) % 360);
        form->Timer1Timer();
        QApplication::processEvents();
    }
    state.counters["cells"] = double(s.OrdLast + 1);
    state.counters["bar_paints_per_frame"] =
        benchmark::Counter(double(barPaints.count) / double(state.iterations()));
}

} // namespace

BENCHMARK(BM_WindowRotationFrame)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->ArgNames({"density", "progress"})
    ->Args({30, 0})
    ->Args({30, 1})
    ->Args({30, 2})
    ->Args({99, 0})
    ->Args({99, 1})
    ->Args({99, 2});
