#!/usr/bin/env bash
# Takes a screenshot of the window on each page of its options area, on a virtual X server, with
# a caption of the left strip shown under the pointer. Used for the pictures in docs/images.
#
#   scripts/window-screenshots.sh ORVEX_BINARY OUTPUT_FOLDER
set -euo pipefail
orvex=$1
out=$2

for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "window-screenshots: $tool is missing" >&2; exit 1; }
done

work=$(mktemp -d)
server=
program=
cleanup() {
  [[ -n $program ]] && kill "$program" 2>/dev/null || true
  [[ -n $server ]] && kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

wait_for() {
  for _ in $(seq 200); do
    if eval "$1"; then return 0; fi
    sleep 0.1
  done
  return 1
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
wait_for "[ -s \"$work/display\" ]" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$work

"$orvex" &
program=$!
wait_for "xdotool search --name '^ORVEX v0.77b\$' >/dev/null 2>&1" ||
  { echo "the window did not appear" >&2; exit 1; }
window=$(xdotool search --name '^ORVEX v0.77b$' | head -n 1)
xdotool windowfocus --sync "$window"
sleep 0.5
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
