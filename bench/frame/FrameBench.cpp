// One whole frame on a 1200 x 800 graph, as the refresh tick paints it while the user turns the
// surface: the view matrix, the frame's projection, handles and drawing list, then GraphPaint into
// the QImage of a QtCanvas; in render mode and in wireframe drawing (Scale mode), at the largest
// grid density (99) and at the start-up densities (30 and 20), render frames with the progress
// display off and on, render frames at density 99 in each colouring, and the render frame kept
// fitted to the graph at the largest density. The stages of the largest frames are also timed
// one by one: the projection, the drawing list (build, rank, sort) and the filling.

#include "ScanlineFill.h"
#include "iMenus/MenuItems.h"
#include "model/DrawingList.h"
#include "model/EquationEntry.h"
#include "model/MenuCommands.h"
#include "model/PageCommands.h"
#include "model/PictureZoom.h"
#include "model/Projection.h"
#include "model/SceneState.h"
#include "model/Startup.h"
#include "platform/HugePages.h"
#include "platform/QtCanvas.h"
#include "render/RefreshTick.h"
#include "render/RenderStage.h"
#include "render/WireframeStage.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int32_t Width = 1200;
constexpr int32_t Height = 800;
constexpr const char* Equation = "sin(3*x)*cos(3*y)/2";

// Fonts need a QGuiApplication; made once, on the offscreen platform unless another is chosen.
void ensureGuiApplication() {
    static int argc = 1;
    static char name[] = "orvex_frame_bench";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

// The scene after start-up on the large graph, both grids at that density, the side item chosen
// (Render or Scale mode), the view turned away from the presets and the equation drawn, painted
// once.
std::unique_ptr<SceneState> makeScene(int32_t sideItem, int32_t density = MaxGridDensity) {
    ensureGuiApplication();
    auto s = std::make_unique<SceneState>();
    startUp(*s, Width, Height);
    DisplayOptions page = s->Options;
    page.rr.GrdDns = density;
    page.wf.GrdDns = density;
    ApplyVisuals(*s, page);
    chooseSideItem(*s, sideItem);
    turnViewTo(*s, 30, 30);
    drawEquation(*s, Equation);
    QtCanvas canvas(Width, Height);
    refreshTick(*s, canvas);
    return s;
}

// The share of pixels that differ between two images of the same size.
double unlikeShare(const QImage& a, const QImage& b) {
    int64_t unlike = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            unlike += (rowA[x] & RGB_MASK) != (rowB[x] & RGB_MASK);
    }
    return double(unlike) / (double(a.width()) * a.height());
}

// What the refresh does on a tick after the mouse turned the view by a degree.
void rotationFrame(SceneState& s, QtCanvas& canvas) {
    turnViewTo(s, s.Tilt, (s.Turn + 1) % 360);
    refreshTick(s, canvas);
}

void frame(benchmark::State& state, int32_t sideItem) {
    ensureGuiApplication();
    auto s = makeScene(sideItem, static_cast<int32_t>(state.range(0)));
    QtCanvas canvas(Width, Height);
    for (auto _ : state)
        rotationFrame(*s, canvas);
    if (s->DrawMode == DrawingMode::Render)
        state.counters["cells"] = (s->OrdLast + 1);
}

void BM_RenderFrame(benchmark::State& state) {
    frame(state, itemIndex(SideItem::Render));
}

// The render frame with the picture kept fitted to the graph: each turn refits the zoom, and the
// surface covers far more of the image than unmagnified.
void BM_RenderFrameFitted(benchmark::State& state) {
    auto s = makeScene(itemIndex(SideItem::Render), static_cast<int32_t>(state.range(0)));
    setKeepFitted(*s, true);
    QtCanvas canvas(Width, Height);
    for (auto _ : state)
        rotationFrame(*s, canvas);
    state.counters["zoom"] = double(s->Zoom);
}

// A render frame with "Show progress" off and on: the painter's own share of the progress
// display, the positions handed to a bar that costs nothing to show.
void BM_RenderFrameProgress(benchmark::State& state) {
    auto s = makeScene(itemIndex(SideItem::Render), static_cast<int32_t>(state.range(0)));
    s->Options.ShwPrg = state.range(1) != 0;
    QtCanvas canvas(Width, Height);
    int64_t positions = 0;
    const PaintProgress count = [&positions](int32_t) { ++positions; };
    for (auto _ : state) {
        turnViewTo(*s, s->Tilt, (s->Turn + 1) % 360);
        refreshTick(*s, canvas, count);
    }
    state.counters["positions_per_frame"] =
        benchmark::Counter(double(positions) / double(state.iterations()));
}

// A fitted render frame at density 99 in each colouring (the argument is the Coloring), cell
// outlines left to the automatic choice in the height colourings, as a user of them would: the
// frame a user of the new looks sees, to set beside the unfitted frame of BM_RenderFrame.
void BM_RenderFrameColoring(benchmark::State& state) {
    auto s = makeScene(itemIndex(SideItem::Render));
    DisplayOptions page = s->Options;
    page.Colors = static_cast<Coloring>(state.range(0));
    page.Edges = page.Colors == Coloring::Parts ? CellEdges::On : CellEdges::Auto;
    ApplyVisuals(*s, page);
    setKeepFitted(*s, true);
    QtCanvas canvas(Width, Height);
    for (auto _ : state)
        rotationFrame(*s, canvas);
}

void BM_WireframeFrame(benchmark::State& state) {
    frame(state, itemIndex(SideItem::Scale));
}

// Axis ticks, both grids and their definition-set feet: the same work in either mode.
void BM_Projection(benchmark::State& state) {
    auto s = makeScene(itemIndex(SideItem::Render));
    for (auto _ : state) {
        ProjectAll(*s);
        benchmark::DoNotOptimize(s->Points[0][1][1]);
    }
}

// Build, rank and sort of the 2 x 99 x 99 cells of render mode.
void BM_RenderListBuildSort(benchmark::State& state) {
    auto s = makeScene(itemIndex(SideItem::Render));
    for (auto _ : state) {
        BuildOrdPoints(*s);
        benchmark::DoNotOptimize(s->OrdPoints.data());
    }
    state.counters["cells"] = (s->OrdLast + 1);
}

// The filling of the cells from the farthest to the nearest: the render stage alone, over the
// drawing list of the scene's last refresh.
void BM_RenderFill(benchmark::State& state) {
    auto s = makeScene(itemIndex(SideItem::Render));
    QtCanvas canvas(Width, Height);
    for (auto _ : state)
        renderStage(*s, canvas, {});
}

// The floor of BM_RenderFrame at the same density: the cells of the frame's drawing list, after
// projection and sorting, filled by a plain scanline fill in the same order into a cleared image
// like the canvas's.
// The share of pixels where its picture differs from the frame's shows that both fill alike.
void scanlineFloor(benchmark::State& state, bool fitted) {
    auto s = makeScene(itemIndex(SideItem::Render), static_cast<int32_t>(state.range(0)));
    setKeepFitted(*s, fitted);
    QtCanvas frame(Width, Height);
    refreshTick(*s, frame);
    const std::vector<ScanlineQuad> quads = renderQuads(*s);
    // An image made as the canvas makes its own, on huge pages: the fill pays no more for
    // reaching its pixels than the frame does.
    QImage image = hugePageImage(Width, Height);
    for (auto _ : state) {
        scanlineFill(quads, image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["cells"] = double(quads.size());
    state.counters["unlike_frame"] = unlikeShare(image, frame.Image());
}

void BM_ScanlineFill(benchmark::State& state) {
    scanlineFloor(state, false);
}

// The floor of BM_RenderFrameFitted: its cells cover several times the pixels.
void BM_ScanlineFillFitted(benchmark::State& state) {
    scanlineFloor(state, true);
}

// The grid lines of wireframe drawing: the definition set, then the surface.
void BM_WireframeFill(benchmark::State& state) {
    ensureGuiApplication();
    auto s = makeScene(itemIndex(SideItem::Scale));
    QtCanvas canvas(Width, Height);
    for (auto _ : state) {
        wireframeStage(*s, canvas);
        canvas.Flush();
    }
}

} // namespace

BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->Arg(MaxGridDensity)->Arg(30);
BENCHMARK(BM_RenderFrameFitted)->Unit(benchmark::kMillisecond)->Arg(MaxGridDensity);
BENCHMARK(BM_RenderFrameProgress)
    ->Unit(benchmark::kMillisecond)
    ->ArgNames({"density", "progress"})
    ->Args({30, 0})
    ->Args({30, 1})
    ->Args({99, 0})
    ->Args({99, 1});
BENCHMARK(BM_RenderFrameColoring)
    ->Unit(benchmark::kMillisecond)
    ->ArgName("coloring")
    ->DenseRange(int(Coloring::Parts), int(Coloring::Shaded));
BENCHMARK(BM_RenderFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanlineFill)->Unit(benchmark::kMillisecond)->Arg(MaxGridDensity);
BENCHMARK(BM_ScanlineFillFitted)->Unit(benchmark::kMillisecond)->Arg(MaxGridDensity);
BENCHMARK(BM_RenderListBuildSort)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Projection)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WireframeFrame)->Unit(benchmark::kMillisecond)->Arg(MaxGridDensity)->Arg(20);
BENCHMARK(BM_WireframeFill)->Unit(benchmark::kMillisecond);
