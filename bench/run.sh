#!/usr/bin/env bash
# Builds the benchmarks in Release and prints each headline figure as one name=value line, under
# the same names every time, so runs on different days and machines can be compared line by line:
#
#   frame_render_ms            a render-mode rotation frame, density 99, 1200 x 800 (wall, median)
#   frame_wire_ms              the same frame as a wireframe
#   cli_render_vs_gnuplot      orvex-cli render time over gnuplot's png terminal, same surface
#   cli_start_ms               orvex-cli prepare x, start to finish (wall, median)
#   eval_compiled_vs_text      text interpreter over row evaluation, smallest over the polynomials
#   eval_compiled_vs_muparser  row evaluation over muParser, largest over the polynomials
#
# and the figures that compare with what the machine needs at least, or with a peer over many
# cases, each measured in turn with its counterpart (A, B, A, B ...), in CPU time:
#
#   cli_render_vs_floor              orvex-cli render, 1200 x 800, density 99, over a program that
#                                    writes a white picture of that size the same way
#   cli_render_vs_gnuplot_matrix     geometric mean over 3 surfaces x 3 sizes x 3 grids of
#                                    orvex-cli over gnuplot's png terminal; _max the largest case
#   frame_render_vs_scanline         BM_RenderFrame/99 over a plain scanline fill of its cells
#   frame_render_vs_scanline_fitted  the same for the frame fitted to the graph, whose cells cover
#                                    several times the pixels
#   window_frames_per_tick           frames painted per 10 ms refresh tick while a drag turns the
#                                    surface in the real window (Xvfb), density 99, 1880 x 1150
#
# Usage: bench/run.sh   (ORVEX_BUILD_DIR picks the build folder, default build)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${ORVEX_BUILD_DIR:-build}
./scripts/install-deps.sh >/dev/null
./scripts/install-deps.sh hyperfine >/dev/null
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DORVEX_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work"

# Google Benchmark's CSV: the name first, then iterations, real_time, cpu_time, the unit; the
# counters follow in columns named in the header.
column() { # FILE ROW_NAME COLUMN_NAME
  awk -F, -v row="\"$2\"" -v col="$3" '
    NR == 1 { for (i = 1; i <= NF; ++i) if ($i == col || $i == "\"" col "\"") c = i; next }
    $1 == row { print $c }' "$1"
}

"$build/bench/orvex_frame_bench" --benchmark_filter='BM_(Render|Wireframe)Frame/99$' \
  --benchmark_repetitions=9 --benchmark_report_aggregates_only=true \
  --benchmark_format=csv >"$work/frame.csv" 2>/dev/null
ms() { awk '{ printf "%.2f", $1 }'; }
echo "frame_render_ms=$(column "$work/frame.csv" BM_RenderFrame/99_median real_time | ms)"
echo "frame_wire_ms=$(column "$work/frame.csv" BM_WireframeFrame/99_median real_time | ms)"

ratio=$(ORVEX_BUILD_DIR=$build bench/compare-gnuplot.sh 20 2>/dev/null | sed -n 's/^cli_render_vs_gnuplot=//p')
echo "cli_render_vs_gnuplot=$ratio"

# Started directly, not through a shell, whose own start would be counted otherwise.
hyperfine -N --warmup 5 --runs 100 --export-csv "$work/start.csv" \
  "$build/src/cli/orvex-cli prepare x" >/dev/null 2>&1
echo "cli_start_ms=$(awk -F, 'NR == 2 { printf "%.2f", $4 * 1000 }' "$work/start.csv")"

OMP_NUM_THREADS=1 "$build/bench/orvex_eval_bench" \
  --benchmark_filter='BM_EvaluateRows/(Polynomial|PowerPolynomial|Literals)$' \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=csv >"$work/eval.csv" 2>/dev/null
for name in Polynomial PowerPolynomial Literals; do
  echo "$(column "$work/eval.csv" "BM_EvaluateRows/${name}_median" text/rows)" \
       "$(column "$work/eval.csv" "BM_EvaluateRows/${name}_median" rows/muparser)"
done >"$work/ratios"
echo "eval_compiled_vs_text=$(awk 'NR == 1 || $1 < m { m = $1 } END { printf "%.1f", m }' "$work/ratios")"
echo "eval_compiled_vs_muparser=$(awk 'NR == 1 || $2 > m { m = $2 } END { printf "%.2f", m }' "$work/ratios")"

render=("$build/src/cli/orvex-cli" render "sin(3*x)*cos(3*y)/2" -o "$work/orvex.png"
  --size 1200x800 --density 99)
python3 bench/interleave.py --runs 20 --warmup 3 --key cli_render_vs_floor \
  -- "${render[@]}" -- "$build/bench/orvex_render_floor" 1200 800 "$work/floor.png" |
  sed -n 's/^cli_render_vs_floor_cpu=/cli_render_vs_floor=/p'

ORVEX_BUILD_DIR=$build bench/compare-gnuplot.sh --matrix 3 2>/dev/null | grep '^cli_render_vs_gnuplot_matrix'

# Google Benchmark interleaves the repetitions of the two at random. In JSON: its CSV writer
# aborts when the first benchmark to finish lacks a counter of a later one, which the random order
# makes happen in about half the runs.
"$build/bench/orvex_frame_bench" --benchmark_filter='BM_(RenderFrame|ScanlineFill)(Fitted)?/99$' \
  --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true --benchmark_format=json >"$work/scan.json" 2>/dev/null
python3 -c '
import json, sys
cpu = {b["name"]: b["cpu_time"] for b in json.load(open(sys.argv[1]))["benchmarks"]}
for key, kind in (("frame_render_vs_scanline", ""), ("frame_render_vs_scanline_fitted", "Fitted")):
    frame, fill = cpu["BM_RenderFrame%s/99_median" % kind], cpu["BM_ScanlineFill%s/99_median" % kind]
    print("%s=%.2f" % (key, frame / fill))
' "$work/scan.json"

if [[ -x $build/src/MainUnit/orvex ]]; then
  bench/window/frames-per-tick.sh "$build/src/MainUnit/orvex" 2>/dev/null | grep '^window_frames_per_tick='
else
  echo "window_frames_per_tick=none (built without the window)"
fi
