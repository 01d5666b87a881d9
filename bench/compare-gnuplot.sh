#!/usr/bin/env bash
# Times orvex-cli drawing a 100 x 100 surface into a PNG against gnuplot drawing the same
# surface (splot with pm3d depthorder, the same samples and picture size) over repeated runs,
# and prints how long ORVEX takes for each second gnuplot takes.
#
# Usage: bench/compare-gnuplot.sh [runs]   (ORVEX_BUILD_DIR picks the build, default build)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-20}
build=${ORVEX_BUILD_DIR:-build}
equation="sin(3*x)*cos(3*y)/2"
width=1200
height=800
density=99 # intervals: 100 x 100 points

# gnuplot and hyperfine serve this comparison alone, so they are installed here, when missing.
missing=()
for p in gnuplot-nox hyperfine; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  sudo=""
  if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || { echo "compare-gnuplot: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo="sudo"
  fi
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cli="$build/src/cli/orvex-cli"
if [[ ! -x "$cli" ]]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release
  cmake --build "$build" --target orvex-cli -j"$(nproc)"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work"

# The same surface over the same square, seen from a turned and tilted eye, filled cell by cell
# from the back to the front.
cat >"$work/surface.gp" <<GP
set terminal png size $width,$height
set output '$work/gnuplot.png'
set xrange [-1:1]
set yrange [-1:1]
set zrange [-1:1]
set samples $((density + 1)),$((density + 1))
set isosamples $((density + 1)),$((density + 1))
set view 60,30
set pm3d depthorder
unset colorbox
unset key
splot $equation with pm3d
GP

orvex="$cli render '$equation' -o $work/orvex.png --size ${width}x$height --density $density --mode render --tilt 30 --turn 30"
plot="gnuplot $work/surface.gp"

hyperfine --warmup 3 --runs "$runs" --export-csv "$work/times.csv" \
  --command-name orvex-cli "$orvex" --command-name gnuplot "$plot"

# Columns: command, mean, stddev, median, user, system, min, max (seconds).
awk -F, '
  $1 == "orvex-cli" { om = $2; od = $4 }
  $1 == "gnuplot"   { gm = $2; gd = $4 }
  END {
    printf "orvex-cli: mean %.1f ms, median %.1f ms\n", om * 1000, od * 1000
    printf "gnuplot:   mean %.1f ms, median %.1f ms\n", gm * 1000, gd * 1000
    printf "ratio orvex-cli / gnuplot: %.2f (means), %.2f (medians)\n", om / gm, od / gd
  }' "$work/times.csv"
