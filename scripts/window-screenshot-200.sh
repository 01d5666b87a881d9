#!/usr/bin/env bash
# Takes a screenshot of the window at 200 % (QT_SCALE_FACTOR=2) on a virtual X server: the
# wireframe of Scale mode with its range-box labels, turned by a drag, and the caption of the left
# strip's Scale item under the pointer. Used for the picture in docs/images.
#
#   scripts/window-screenshot-200.sh ORVEX_BINARY OUTPUT.png
set -euo pipefail
orvex=$1
out=$2

source "$(dirname "$0")/../tests/MainUnit/xvfb-session.sh"
# The window is 700 x 530 logical pixels, twice that on this screen.
start_xvfb 1600x1200
export XDG_RUNTIME_DIR=$work
export QT_SCALE_FACTOR=2
start_orvex "$orvex"
xdotool type --delay 20 'sin(x)*cos(y)'
xdotool key Return

# Positions below are the screen's pixels, twice the window's logical ones. The Scale item's icon
# is at (6, 40) of the strip, which starts one pixel into the window.
xdotool mousemove --window "$window" $((2 * (1 + 6 + 12))) $((2 * (1 + 40 + 12)))
sleep 0.2
xdotool click 1
xdotool mousemove --window "$window" 700 300
sleep 0.2
xdotool mousedown 1
for _ in 1 2 3 4; do xdotool mousemove_relative -- -20 24; sleep 0.05; done
xdotool mouseup 1
xdotool mousemove --window "$window" $((2 * (1 + 6 + 12))) $((2 * (1 + 40 + 12)))
sleep 0.5
import -window "$window" "$out"
echo "screenshot: $out"
