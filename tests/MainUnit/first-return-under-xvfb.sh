#!/usr/bin/env bash
# The real program on a virtual X server with no window manager, as a user meets it there: the
# window is never told it is active, the keys reach it because the pointer rests on it. The first
# Return after typing an equation draws it.
#
#   first-return-under-xvfb.sh ORVEX_BINARY ORVEX_CLI_BINARY
set -euo pipefail
orvex=$1
cli=$2

equation='sin(x)*cos(y)'
source "$(dirname "$0")/xvfb-session.sh"
expected=$(drawn_caption "$cli" "$equation")
start_xvfb
open_orvex "$orvex"
# Over the options area, away from the graph, which would take no keys anyway.
xdotool mousemove --window "$window" 300 450
sleep 0.5
xdotool type --delay 40 "$equation"
xdotool key Return
wait_for_caption "$expected"
echo "caption after the first Return: $(xdotool getwindowname "$window")"
