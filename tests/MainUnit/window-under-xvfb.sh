#!/usr/bin/env bash
# Starts the real program on a virtual X server, types an equation into it as a user would,
# presses Enter, and checks that the window's caption names the prepared equation. Then turns the
# surface with a drag and saves a screenshot of the window.
#
#   window-under-xvfb.sh ORVEX_BINARY ORVEX_CLI_BINARY SCREENSHOT.png
set -euo pipefail
orvex=$1
cli=$2
screenshot=$3

equation='sin(x)*cos(y)'
source "$(dirname "$0")/xvfb-session.sh"
expected=$(drawn_caption "$cli" "$equation")
start_xvfb
start_orvex "$orvex"
xdotool type --delay 40 "$equation"
xdotool key Return

wait_for_caption "$expected"
# The caption as the window manager reads it, and the application's title in the class. The two
# name properties are written one after the other, so WM_NAME may trail the name read above.
wait_for "xprop -id $window WM_NAME | grep -qF \"\\\"\$expected\\\"\"" ||
  { echo "WM_NAME differs: $(xprop -id "$window" WM_NAME)" >&2; exit 1; }
xprop -id "$window" WM_CLASS | grep -q '"ORVEX"' ||
  { echo "WM_CLASS lacks the title: $(xprop -id "$window" WM_CLASS)" >&2; exit 1; }

# Turn the surface with a left-button drag on the graph, as a user would, then take the picture.
xdotool mousemove --window "$window" 400 100
sleep 0.2
xdotool mousedown 1
for _ in $(seq 12); do xdotool mousemove_relative -- -6 6; sleep 0.03; done
xdotool mouseup 1
xdotool mousemove --window "$window" 650 250
sleep 0.5
kill -0 "$program" || { echo "the program ended during the drag" >&2; exit 1; }
import -window "$window" "$screenshot"
echo "caption: $(xdotool getwindowname "$window")"
echo "screenshot: $screenshot"
