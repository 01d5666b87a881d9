#!/usr/bin/env bash
# The session kept by the real program on a virtual X server: an equation drawn, the program
# killed with SIGTERM two seconds later, and the next start showing the same equation; --no-restore
# starting from the defaults, leaving the file alone and keeping the history; a damaged settings
# file giving a clean start, with a line in the status row and on stderr; a pipe in its place not
# holding up the start.
#
#   session-under-xvfb.sh ORVEX_BINARY ORVEX_CLI_BINARY
set -euo pipefail
orvex=$1
cli=$2

equation='sin(x)*cos(y)'
fresh="ORVEX v0.77b"

source "$(dirname "$0")/xvfb-session.sh"
drawn=$(drawn_caption "$cli" "$equation")
start_xvfb
settings=$XDG_CONFIG_HOME/orvex/orvex.ini

caption_is() {
  wait_for "[ \"\$(xdotool getwindowname $window)\" = \"$1\" ]" ||
    fail "caption is \"$(xdotool getwindowname "$window")\", expected \"$1\""
}

# Ends the program as a session manager or `kill` would, without a chance to save on the way out.
terminate() {
  kill -TERM "$program"
  wait "$program" || true
  program=
}

# The status row of the window, where the line about the settings stands.
status_row() {
  import -window "$window" -crop 300x20+400+304 +repage "$1"
}

# 1. Drawn, killed two seconds later, back at the next start.
start_orvex "$orvex"
xdotool type --delay 40 "$equation"
xdotool key Return
caption_is "$drawn"
sleep 2
terminate
[[ -s $settings ]] || fail "no settings file at $settings"
start_orvex "$orvex"
caption_is "$drawn"
status_row "$work/clean-status.png"
terminate

# 2. --no-restore starts from the defaults although the file holds the equation, leaves the file
# as it is while nothing changes, and keeps the history: Up brings the equation back to draw.
cp "$settings" "$work/kept.ini"
start_orvex "$orvex" --no-restore
sleep 0.5
caption_is "$fresh"
sleep 3
cmp -s "$settings" "$work/kept.ini" || fail "--no-restore rewrote the settings before any change"
xdotool key Up Return
caption_is "$drawn"
terminate

# 3. A settings file of random bytes: a clean start that says so, and a clean file soon after.
LC_ALL=C awk 'BEGIN { srand(7); for (i = 0; i < 4096; i++) printf "%c", int(rand() * 256) }' \
  >"$settings"
start_orvex "$orvex" 2>"$work/damaged.err"
caption_is "$fresh"
grep -q "settings file unusable: started with the defaults" "$work/damaged.err" ||
  fail "stderr lacks the note: $(cat "$work/damaged.err")"
status_row "$work/damaged-status.png"
differing=$(compare -metric AE "$work/clean-status.png" "$work/damaged-status.png" null: 2>&1 || true)
[[ $differing =~ ^[0-9]+$ && $differing -gt 0 ]] ||
  fail "the status row shows no note (compare: $differing)"
sleep 1
kill -0 "$program" || fail "the program ended after a damaged start"
grep -q '^\[View\]' "$settings" || fail "the damaged file was not written again"
terminate

# 4. A pipe at the settings path: not read, so the window appears, and says what it ignored.
rm -f "$settings"
mkfifo "$settings"
start_orvex "$orvex" 2>"$work/pipe.err"
caption_is "$fresh"
grep -q "settings file ignored, not a regular file" "$work/pipe.err" ||
  fail "stderr lacks the note about the pipe: $(cat "$work/pipe.err")"
terminate
echo "session kept across a SIGTERM; --no-restore keeps the file and the history; a damaged file"
echo "and a pipe start clean"
