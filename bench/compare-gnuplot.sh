#!/usr/bin/env bash
# Times orvex-cli drawing a 100 x 100 surface into a 1200 x 800 PNG against gnuplot drawing the
# same surface with its fastest PNG terminal (png: the same samples, the same picture size,
# splot with pm3d depthorder), side by side in one run, and prints the ratio of the medians of
# the whole runs, start-up included. hyperfine times all runs of one command before the other,
# so the runs are spread over several rounds of both, which keeps the ratio fair when the
# machine's speed drifts. orvex-cli draws its start-up view, as a user's first render does.
#
# Usage: bench/compare-gnuplot.sh [runs]   (ORVEX_BUILD_DIR picks the build, default build)
# Prints the figures and last a line "cli_render_vs_gnuplot=<ratio>".
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-20}
build=${ORVEX_BUILD_DIR:-build}
equation="sin(3*x)*cos(3*y)/2"
width=1200
height=800
density=99 # intervals: 100 x 100 points
rounds=4

# gnuplot, hyperfine and python3 serve this comparison alone, so they are installed here, when missing.
# gnuplot-nox has the png terminal (libgd) and needs no display.
./scripts/install-deps.sh gnuplot-nox hyperfine python3
if ! echo 'set terminal' | gnuplot 2>&1 | grep -qw png; then
  echo "compare-gnuplot: this gnuplot has no png terminal" >&2
  exit 1
fi

cli="$build/src/cli/orvex-cli"
if [[ ! -x "$cli" ]]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release
  cmake --build "$build" --target orvex-cli -j"$(nproc)"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work"

# The same square and samples, filled cell by cell from the back to the front.
cat >"$work/surface.gp" <<GP
set terminal png size $width,$height
set output '$work/gnuplot.png'
set xrange [-1:1]
set yrange [-1:1]
set zrange [-1:1]
set samples $((density + 1)),$((density + 1))
set isosamples $((density + 1)),$((density + 1))
set pm3d depthorder
unset colorbox
unset key
splot $equation with pm3d
GP

orvex="$cli render '$equation' -o $work/orvex.png --size ${width}x$height --density $density"
plot="gnuplot $work/surface.gp"

for ((round = 1; round <= rounds; ++round)); do
  hyperfine --style none --warmup 2 --runs "$((runs / rounds + 1))" \
    --export-json "$work/round$round.json" \
    --command-name orvex-cli "$orvex" --command-name gnuplot "$plot" >/dev/null
done

# Every run of every round, per command; the ratio of the two medians.
python3 - "$work"/round*.json <<'PY'
import json, statistics, sys
times = {}
for name in sys.argv[1:]:
    for result in json.load(open(name))["results"]:
        times.setdefault(result["command"], []).extend(result["times"])
orvex = statistics.median(times["orvex-cli"]) * 1000
gnuplot = statistics.median(times["gnuplot"]) * 1000
print(f"orvex-cli: median {orvex:.1f} ms of {len(times['orvex-cli'])} runs")
print(f"gnuplot:   median {gnuplot:.1f} ms of {len(times['gnuplot'])} runs")
print(f"cli_render_vs_gnuplot={orvex / gnuplot:.2f}")
PY
