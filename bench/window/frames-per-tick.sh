#!/usr/bin/env bash
# Frames per refresh tick while the user turns the surface in the real window: the program on a
# virtual X server, 1880 x 1150, render drawing at density 99, a left drag of small steps sent
# faster than the 10 ms refresh timer ticks, so that every tick has a turn to paint. The window
# counts for itself (ORVEX_FRAME_LOG): the ticks that ran, the frames painted and their paint
# time, the graph widget's paints. A frame on every tick is 1.0.
#
# Usage: bench/window/frames-per-tick.sh ORVEX_BINARY [STEPS]   (STEPS of the drag, default 600,
# one every 4 ms). Prints the counts and last "window_frames_per_tick=<ratio>".
set -euo pipefail
orvex=$1
steps=${2:-600}
if ! [[ $steps =~ ^[1-9][0-9]*$ ]]; then
  echo "frames-per-tick: STEPS must be a positive whole number, not '$steps'" >&2
  exit 2
fi
source "$(dirname "$0")/../../tests/MainUnit/xvfb-session.sh"

start_xvfb 1920x1200
export XDG_RUNTIME_DIR=$work ORVEX_FRAME_LOG=$work/frames.log
# The session the window restores: the surface drawn at the largest render density, in a window
# of the size measured.
mkdir -p "$XDG_CONFIG_HOME/orvex"
cat >"$XDG_CONFIG_HOME/orvex/orvex.ini" <<INI
[Equation]
Text=sin(3*x)*cos(3*y)/2

[Render]
Density=99

[Window]
X=0
Y=0
Width=1880
Height=1150
Maximized=false
INI
start_orvex "$orvex"
size=$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p')
if [[ $size != 1880x1150 ]]; then
  echo "frames-per-tick: the window is $size, not 1880x1150" >&2
  exit 1
fi

# One xdotool for the whole drag, since starting a program per step would be slower than a tick:
# two pixels (a degree) at a time, to the right and back, so the pointer stays on the graph.
drag=(mousemove --window "$window" 800 400 sleep 0.3 mousedown 1)
for ((k = 0; k < steps; ++k)); do
  if (((k / 100) % 2 == 0)); then dx=2; else dx=-2; fi
  drag+=(mousemove_relative -- "$dx" 0 sleep 0.004)
done
drag+=(mouseup 1)
xdotool "${drag[@]}"
wait_for "[ -s \"$ORVEX_FRAME_LOG\" ]" || { echo "the window wrote no frame log" >&2; exit 1; }
kill -0 "$program" || { echo "the program ended during the drag" >&2; exit 1; }

line=$(tail -n 1 "$ORVEX_FRAME_LOG")
echo "$line"
value() { sed -n "s/.* $1=\([0-9.]*\).*/\1/p" <<<"$line"; }
if (($(value entries) < 2 * 99 * 99)); then
  echo "frames-per-tick: the frames held $(value entries) entries, not density 99's" >&2
  exit 1
fi
awk -v ms="$(value ms)" -v tick="$(value tick_ms)" -v frames="$(value frames)" \
  -v paint="$(value paint_ms)" -v paints="$(value graph_paints)" 'BEGIN {
    printf "frame every %.1f ms, paint %.1f ms wall, %.2f graph paints per frame\n",
      ms / frames, paint / frames, paints / frames
    printf "window_frames_per_tick=%.2f\n", frames / (ms / tick)
  }'
