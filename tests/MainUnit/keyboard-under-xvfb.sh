#!/usr/bin/env bash
# The real program on a virtual X server with no window manager, driven by the keyboard alone:
# from the equation field, Shift+Tab reaches the right strip, the graph and the left strip in
# turn; the arrow keys and Space or Return choose a preset view, turn the graph and choose a mode.
# After each step the graph on the screen is the picture orvex-cli renders for the same state
# (the focus frame along its edge left out).
#
#   keyboard-under-xvfb.sh ORVEX_BINARY ORVEX_CLI_BINARY
set -euo pipefail
orvex=$1
cli=$2

equation='sin(x)*cos(y)'
source "$(dirname "$0")/xvfb-session.sh"
expected=$(drawn_caption "$cli" "$equation")
for tool in convert compare; do
  command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
done
start_xvfb
start_orvex "$orvex"
xdotool type --delay 40 "$equation"
xdotool key Return
wait_for_caption "$expected"

# The graph lies at (101, 1) of the window, 568 x 298 pixels; its edge, where the focus frame
# stands, is left out of the comparison.
inner=566x296+1+1

differing() {
  import -window "$window" "$work/window.png"
  convert "$work/window.png" -crop 568x298+101+1 +repage -crop "$inner" +repage "$work/graph.png"
  "$cli" render "$equation" -o "$work/cli-full.png" "$@"
  convert "$work/cli-full.png" -crop "$inner" +repage "$work/cli.png"
  compare -metric AE "$work/graph.png" "$work/cli.png" null: 2>&1 || true
}

expect_graph() {
  local step=$1
  shift
  wait_for "[ \"\$(differing $*)\" = 0 ]" ||
    { echo "$step: $(differing "$@") pixels differ from orvex-cli render $*" >&2; exit 1; }
  echo "$step: the graph is orvex-cli's picture with $*"
}

expect_graph "equation drawn" --view xz

xdotool key shift+Tab Up Up space
expect_graph "XY chosen in the right strip" --view xy

xdotool key shift+Tab Right Right
expect_graph "graph turned twice" --tilt -90 --turn -10

xdotool key shift+Tab Up Return
expect_graph "Render mode chosen in the left strip" --tilt -90 --turn -10 --mode render
