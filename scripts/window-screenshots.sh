#!/usr/bin/env bash
# Takes a screenshot of the window on each page of its options area, on a virtual X server, with
# a caption of the left strip shown under the pointer. Used for the pictures in docs/images.
#
#   scripts/window-screenshots.sh ORVEX_BINARY OUTPUT_FOLDER
set -euo pipefail
orvex=$1
out=$2

source "$(dirname "$0")/../tests/MainUnit/xvfb-session.sh"
start_xvfb
export XDG_RUNTIME_DIR=$work
start_orvex "$orvex"
xdotool type --delay 20 'sin(x)*cos(y)'
xdotool key Return

# The middle of the icon of a left strip item: 24 x 24 icons at x = 6, from y = 10, 30 apart,
# in a strip that starts one pixel into the window.
hover() {
  xdotool mousemove --window "$window" 19 $((1 + 10 + 30 * $1 + 12))
  sleep 0.4
}

hover 0
import -window "$window" "$out/window-equation.png"

xdotool key alt+v
hover 2
import -window "$window" "$out/window-visuals.png"

# Along the tab order (equation, Draw, the tabs) into the Views page's first field, which fills
# the fields from the scene; then the longest
# number a field shows.
xdotool key alt+w Tab Tab Tab
sleep 0.2
xdotool key ctrl+a
xdotool type --delay 20 -- '-1.094E-4950'
xdotool key Return
hover 1
import -window "$window" "$out/window-views.png"
echo "screenshots in $out"
