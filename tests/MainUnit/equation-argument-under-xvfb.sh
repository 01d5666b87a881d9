#!/usr/bin/env bash
# Starts the real program on a virtual X server with an equation on its command line, and checks
# that the window opens with it drawn: the caption names the prepared equation, as after a Draw.
#
#   equation-argument-under-xvfb.sh ORVEX_BINARY ORVEX_CLI_BINARY
set -euo pipefail
orvex=$1
cli=$2

equation='sin(x)*cos(y)'
source "$(dirname "$0")/xvfb-session.sh"
expected=$(drawn_caption "$cli" "$equation")
start_xvfb
start_orvex "$orvex" "$equation"
caption=$(xdotool getwindowname "$window")
[[ $caption == "$expected" ]] || { echo "caption is \"$caption\", expected \"$expected\"" >&2; exit 1; }
echo "caption: $caption"
