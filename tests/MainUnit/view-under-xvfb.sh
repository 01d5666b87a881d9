#!/usr/bin/env bash
# The picture's zoom in the real program on a virtual X server: five wheel notches zoom the
# picture and Home takes the zoom back, and neither touches the Views page's fields nor the
# center and radius in the saved session; F then fits the picture, which must be the one
# `orvex-cli render --fit` draws of the same state, pixel for pixel.
#
#   view-under-xvfb.sh ORVEX_BINARY ORVEX_CLI_BINARY
set -euo pipefail
orvex=$1
cli=$2

equation='x*y'
source "$(dirname "$0")/xvfb-session.sh"
drawn=$(drawn_caption "$cli" "$equation")
start_xvfb
settings=$XDG_CONFIG_HOME/orvex/orvex.ini

# The graph of the default window without its rim, where the focus mark is drawn; and the options
# area below the entry row.
graph() {
  import -window "$window" -crop 568x298+101+1 +repage "$work/whole.png"
  convert "$work/whole.png" -shave 2x2 "$1"
}
options() { import -window "$window" -crop 700x160+0+370 +repage "$1"; }
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
# The center and radius lines of the saved session.
data_lines() { grep -E '^(Center|Radius)[XYZ]=' "$settings" || true; }
# Waits for the saved session to hold a line.
saved() { wait_for "grep -qxF '$1' \"$settings\" 2>/dev/null"; }

start_orvex "$orvex"
xdotool type --delay 40 "$equation"
xdotool key Return
wait_for_caption "$drawn"
# The Views page is shown throughout; its tab takes no focus, which stays in the equation field.
xdotool key alt+w
sleep 1
graph "$work/start.png"
options "$work/fields.png"
saved "Text=$equation" || fail "the session was not saved after the drawing"
data_lines >"$work/data.txt"
[[ -s $work/data.txt ]] || fail "the saved session holds no center or radius: $(cat "$settings")"

xdotool mousemove --window "$window" 385 150
sleep 0.2
for _ in 1 2 3 4 5; do xdotool click 4; sleep 0.1; done
sleep 1
graph "$work/zoomed.png"
[[ $(differing "$work/start.png" "$work/zoomed.png") != 0 ]] || fail "the wheel did not zoom"
wait_for "! grep -qx 'Zoom=1' \"$settings\"" || fail "the zoom was not saved: $(cat "$settings")"
[[ $(data_lines) == "$(cat "$work/data.txt")" ]] ||
  fail "the wheel changed the saved data: $(data_lines)"
options "$work/zoomed-fields.png"
[[ $(differing "$work/fields.png" "$work/zoomed-fields.png") == 0 ]] ||
  fail "the wheel changed the Views page"

# Shift+Tab twice from the equation field: past the views strip to the graph, whose keys these are.
xdotool key shift+Tab shift+Tab Home
sleep 1
graph "$work/home.png"
[[ $(differing "$work/start.png" "$work/home.png") == 0 ]] || fail "Home did not bring back the start"
saved "Zoom=1" || fail "Home's zoom was not saved: $(cat "$settings")"
[[ $(data_lines) == "$(cat "$work/data.txt")" ]] || fail "Home changed the saved data: $(data_lines)"
options "$work/home-fields.png"
[[ $(differing "$work/fields.png" "$work/home-fields.png") == 0 ]] ||
  fail "Home changed the Views page"

xdotool key f
sleep 1
graph "$work/fitted.png"
"$cli" render "$equation" --size 568x298 --fit -o "$work/cli-whole.png"
convert "$work/cli-whole.png" -shave 2x2 "$work/cli.png"
pixels=$(differing "$work/fitted.png" "$work/cli.png")
[[ $pixels == 0 ]] || fail "the fitted graph differs from orvex-cli render --fit in $pixels pixels"
kill -0 "$program" || fail "the program ended"
echo "wheel, Home and F as expected"
