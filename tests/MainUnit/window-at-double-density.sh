#!/usr/bin/env bash
# Starts the real program on a virtual X server at 200 % (QT_SCALE_FACTOR=2) and checks that the
# graph's part of a screenshot is, pixel for pixel, the picture that orvex-cli render --scale 2
# writes for the same state: after an equation is typed, and after a rotation drag. Leaves a
# screenshot of the window.
#
#   window-at-double-density.sh ORVEX_BINARY ORVEX_CLI_BINARY SCREENSHOT.png
set -euo pipefail
orvex=$1
cli=$2
screenshot=$3

equation='sin(x)*cos(y)'
source "$(dirname "$0")/xvfb-session.sh"
expected=$(drawn_caption "$cli" "$equation")
for tool in convert compare; do
  command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
done
# The window is 700 x 530 logical pixels, 1400 x 1060 on this screen.
start_xvfb 1600x1200
export QT_SCALE_FACTOR=2
start_orvex "$orvex"
xdotool type --delay 40 "$equation"
xdotool key Return
wait_for_caption "$expected"

# The graph lies at (101, 1) of the window, 568 x 298 logical pixels: twice that in the screen's.
graph=1136x596+202+2

# How many pixels of the graph on the screen differ from orvex-cli's picture with the options.
differing() {
  import -window "$window" "$work/window.png"
  convert "$work/window.png" -crop "$graph" +repage "$work/graph.png"
  "$cli" render "$equation" -o "$work/cli.png" --scale 2 "$@"
  compare -metric AE "$work/graph.png" "$work/cli.png" null: 2>&1 || true
}

# The window repaints on its own time; a picture that never comes right is kept for a look.
expect_same_graph() {
  local step=$1
  shift
  if ! wait_for "[ \"\$(differing $*)\" = 0 ]"; then
    echo "$step: $(differing "$@") pixels of the graph differ from orvex-cli render --scale 2 $*" >&2
    cp "$work/graph.png" "${screenshot%.png}-graph.png"
    cp "$work/cli.png" "${screenshot%.png}-cli.png"
    exit 1
  fi
  echo "$step: the graph is orvex-cli's picture"
}

expect_same_graph "equation typed"

# A left drag in three jumps of 20 screen pixels left and down: 10 logical pixels each, so 5
# degrees each of turn and tilt, however the moves are merged on their way to the program.
xdotool mousemove --window "$window" 800 200
sleep 0.2
xdotool mousedown 1
for _ in 1 2 3; do xdotool mousemove_relative -- -20 20; sleep 0.05; done
xdotool mouseup 1
kill -0 "$program" || { echo "the program ended during the drag" >&2; exit 1; }
expect_same_graph "rotation drag" --turn 15 --tilt -15

import -window "$window" "$screenshot"
echo "screenshot: $screenshot"
