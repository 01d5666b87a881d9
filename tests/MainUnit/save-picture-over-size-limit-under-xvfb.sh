#!/usr/bin/env bash
# Saves the picture from the real program under a file-size limit far below the picture's size:
# Ctrl+S must end in a message box, with the window still there, and leave no file behind, neither
# the picture cut short nor the temporary file it is written to first.
#
#   save-picture-over-size-limit-under-xvfb.sh ORVEX_BINARY
set -euo pipefail
orvex=$1

source "$(dirname "$0")/xvfb-session.sh"
start_xvfb
# The limit, in KiB, is set by the shell that becomes the program, so only the program has it.
start_orvex bash -c 'ulimit -f 2 && exec "$0"' "$orvex"
pictures=$work/pictures
saved=$pictures/saved.png
mkdir -p "$pictures"

xdotool type --delay 40 'sin(x)*cos(y)'
xdotool key Return
wait_for "xdotool getwindowname $window | grep -q '^ORVEX v0.77b, z='" ||
  { echo "the equation was not drawn: \"$(xdotool getwindowname "$window")\"" >&2; exit 1; }

xdotool key ctrl+s
wait_for "xdotool search --name '^Save picture\$' >/dev/null 2>&1" ||
  { echo "Ctrl+S opened no file dialog" >&2; exit 1; }
dialog=$(xdotool search --name '^Save picture$' | head -n 1)
xdotool windowfocus --sync "$dialog"
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 20 "$saved"
xdotool key Return
# A program killed by the limit ends the wait at once.
wait_for "! kill -0 $program 2>/dev/null || xdotool search --onlyvisible --name '^ORVEX\$' >/dev/null 2>&1"
kill -0 "$program" 2>/dev/null || {
  status=0
  wait "$program" || status=$?
  echo "the program ended while saving, with status $status" >&2
  exit 1
}
xdotool search --onlyvisible --name '^ORVEX$' >/dev/null 2>&1 ||
  { echo "no message box told that the picture was not saved" >&2; exit 1; }
left=$(ls -A "$pictures")
[[ -z $left ]] || { echo "the failed save left files behind: $left" >&2; exit 1; }
echo "the save beyond the file-size limit was reported and left nothing behind"
