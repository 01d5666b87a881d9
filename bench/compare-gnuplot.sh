#!/usr/bin/env bash
# Times orvex-cli drawing a surface into a PNG against gnuplot drawing the same surface with its
# fastest PNG terminal (png: the same samples, the same picture size, splot with pm3d
# depthorder), whole runs, start-up included. The two run in turn, one run of each (A, B, A, B
# ...: bench/interleave.py), and the figure is the median of the per-pair ratios of CPU time, so
# it follows the programs rather than the machine's load. orvex-cli draws its start-up view, as a
# user's first render does.
#
# Usage: bench/compare-gnuplot.sh [runs]            one surface, 1200 x 800, grid 99
#        bench/compare-gnuplot.sh --matrix [runs]   3 surfaces x 3 sizes x 3 grids
# (ORVEX_BUILD_DIR picks the build, default build). runs is the timed pairs per case, default 20
# for one case and 5 for the matrix, which then takes a few minutes.
# Prints the figures and last "cli_render_vs_gnuplot=<ratio>", or for the matrix
# "cli_render_vs_gnuplot_matrix=<geometric mean>" and "cli_render_vs_gnuplot_matrix_max=<largest>".
set -euo pipefail
cd "$(dirname "$0")/.."

matrix=false
if [[ ${1:-} == --matrix ]]; then
  matrix=true
  shift
fi
if $matrix; then runs=${1:-5}; else runs=${1:-20}; fi
if ! [[ $runs =~ ^[1-9][0-9]*$ ]]; then
  echo "compare-gnuplot: runs must be a positive whole number, not '$runs'" >&2
  exit 2
fi
build=${ORVEX_BUILD_DIR:-build}

# gnuplot and python3 serve this comparison alone, so they are installed here, when missing.
# gnuplot-nox has the png terminal (libgd) and needs no display.
./scripts/install-deps.sh gnuplot-nox python3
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

# gnuplot's script for one case: the same square and samples as orvex-cli's start-up view,
# filled cell by cell from the back to the front.
gnuplot_script() { # EQUATION WIDTH HEIGHT DENSITY
  cat <<GP
set terminal png size $2,$3
set output '$work/gnuplot.png'
set xrange [-1:1]
set yrange [-1:1]
set zrange [-1:1]
set samples $(($4 + 1)),$(($4 + 1))
set isosamples $(($4 + 1)),$(($4 + 1))
set pm3d depthorder
unset colorbox
unset key
splot $1 with pm3d
GP
}

# One case, interleaved; prints the runner's lines with the ratios under the key "case".
compare_case() { # EQUATION WIDTH HEIGHT DENSITY WARMUP
  gnuplot_script "$1" "$2" "$3" "$4" >"$work/surface.gp"
  python3 bench/interleave.py --runs "$runs" --warmup "$5" --names orvex-cli,gnuplot --key case \
    -- "$cli" render "$1" -o "$work/orvex.png" --size "$2x$3" --density "$4" \
    -- gnuplot "$work/surface.gp"
}

if ! $matrix; then
  compare_case "sin(3*x)*cos(3*y)/2" 1200 800 99 2 | sed 's/^case_/cli_render_vs_gnuplot_/' \
    >"$work/one"
  grep -v '^cli_render_vs_gnuplot_cpu=' "$work/one"
  sed -n 's/^cli_render_vs_gnuplot_cpu=/cli_render_vs_gnuplot=/p' "$work/one"
  exit 0
fi

# Written alike in both languages, so each program reads the very same text.
surfaces=("sin(3*x)*cos(3*y)/2" "x*x-y*y" "sin(5*sqrt(x*x+y*y))/2")
sizes=("568 298" "1200 800" "2400 1600")
densities=(30 60 99)
for equation in "${surfaces[@]}"; do
  for size in "${sizes[@]}"; do
    read -r width height <<<"$size"
    for density in "${densities[@]}"; do
      ratio=$(compare_case "$equation" "$width" "$height" "$density" 1 |
        sed -n 's/^case_cpu=//p')
      printf '%-24s %9s  grid %2d  %s\n' "$equation" "${width}x$height" "$density" "$ratio" |
        tee -a "$work/cases"
    done
  done
done
awk '{ sum += log($NF); if (NR == 1 || $NF > max) { max = $NF; worst = $0 } }
  END {
    printf "largest: %s\n", worst
    printf "cli_render_vs_gnuplot_matrix=%.2f\n", exp(sum / NR)
    printf "cli_render_vs_gnuplot_matrix_max=%.2f\n", max
  }' "$work/cases"
