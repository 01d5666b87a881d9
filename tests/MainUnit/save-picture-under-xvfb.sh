#!/usr/bin/env bash
# Saves the picture from the real program on a virtual X server as a user does: draws an
# equation, presses Ctrl+S, types a path into the file dialog and presses Enter. The file must be
# the one that orvex-cli render writes for the same equation, view and graph size.
#
#   save-picture-under-xvfb.sh ORVEX_BINARY ORVEX_CLI_BINARY
set -euo pipefail
orvex=$1
cli=$2

equation='sin(x)*cos(y)'

source "$(dirname "$0")/xvfb-session.sh"
start_xvfb
start_orvex "$orvex"
saved=$work/pictures/saved.png
expected=$work/expected.png
mkdir -p "$work/pictures"

xdotool type --delay 40 "$equation"
xdotool key Return
wait_for "xdotool getwindowname $window | grep -q '^ORVEX v0.77b, z='" ||
  { echo "the equation was not drawn: \"$(xdotool getwindowname "$window")\"" >&2; exit 1; }

xdotool key ctrl+s
wait_for "xdotool search --name '^Save picture\$' >/dev/null 2>&1" ||
  { echo "Ctrl+S opened no file dialog" >&2; exit 1; }
dialog=$(xdotool search --name '^Save picture$' | head -n 1)
# Without a window manager nothing moves the keyboard to a new window.
xdotool windowfocus --sync "$dialog"
sleep 0.5
# The dialog offers a name of its own; the path typed replaces it.
xdotool key ctrl+a
xdotool type --delay 20 "$saved"
xdotool key Return
wait_for "[ -s \"$saved\" ]" || { echo "no file was saved at $saved" >&2; exit 1; }
wait_for "! xdotool search --name '^Save picture\$' >/dev/null 2>&1" ||
  { echo "the file dialog stayed open" >&2; exit 1; }
kill -0 "$program" || { echo "the program ended while saving" >&2; exit 1; }

size=$(identify -format '%wx%h' "$saved")
"$cli" render "$equation" -o "$expected" --size "$size"
# Both files come from one PNG writer, so equal pixels mean equal bytes; the pixels are counted
# first, so that a failure says how far apart the pictures are.
differing=$(compare -metric AE "$saved" "$expected" null: 2>&1) || true
[[ $differing == 0 ]] ||
  { echo "the saved picture ($size) differs from orvex-cli render in $differing pixels" >&2; exit 1; }
cmp -s "$saved" "$expected" ||
  { echo "the saved file has the pixels of orvex-cli render's but other bytes" >&2; exit 1; }
echo "saved $size picture equals orvex-cli render"
