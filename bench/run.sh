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
# Usage: bench/run.sh   (ORVEX_BUILD_DIR picks the build folder, default build)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${ORVEX_BUILD_DIR:-build}
./scripts/install-deps.sh >/dev/null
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
