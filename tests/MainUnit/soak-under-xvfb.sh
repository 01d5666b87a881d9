#!/usr/bin/env bash
# A soak of the real program on a virtual X server: a seeded stream of random user actions
# (drags and wheel turns on the graph, clicks in both strips, equations typed and drawn, page
# keys, view keys, resizes). The program must stay alive and answer, and its resident memory may
# grow from the end of a warm-up to the end of the stream by less than half of what keeping one
# more render grid per action would cost.
#
#   soak-under-xvfb.sh ORVEX_BINARY ORVEX_CLI_BINARY [ACTIONS]
set -euo pipefail
orvex=$1
cli=$2
actions=${3:-300}
warmup=100

# One grid of the render mode at its start-up density: 31 x 31 samples of x, y and z, each an
# 80-bit number stored in 16 bytes.
grid_bytes=$((31 * 31 * 3 * 16))
bound_kb=$((actions * grid_bytes / 2 / 1024))

source "$(dirname "$0")/xvfb-session.sh"
start_xvfb
start_orvex "$orvex"
RANDOM=2026

equations=('sin(x)*cos(y)' 'x^2-y^2' 'exp(-x^2-y^2)' 'ln(x*y)' 'sqrt(1-x^2-y^2)' 'x*y')
rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$program/status"; }

act() {
  case $((RANDOM % 9)) in
  0 | 1)
    xdotool mousemove --window "$window" $((150 + RANDOM % 450)) $((30 + RANDOM % 240))
    xdotool mousedown $((RANDOM % 2 * 2 + 1))
    xdotool mousemove_relative -- $((RANDOM % 41 - 20)) $((RANDOM % 41 - 20))
    xdotool mouseup $((RANDOM % 2 * 2 + 1)) 2>/dev/null || true
    xdotool mouseup 1 mouseup 3 2>/dev/null || true ;;
  2) xdotool mousemove --window "$window" 18 $((22 + 30 * (RANDOM % 3))) click 1 ;;
  3) xdotool mousemove --window "$window" 684 $((14 + 20 * (RANDOM % 3))) click 1 ;;
  4)
    xdotool mousemove --window "$window" 300 350 click 1 key ctrl+a
    xdotool type --delay 5 "${equations[RANDOM % ${#equations[@]}]}"
    xdotool key Return ;;
  5) xdotool mousemove --window "$window" 300 150 click $((RANDOM % 2 + 4)) ;;
  6) xdotool key "alt+$(echo e v w | cut -d' ' -f$((RANDOM % 3 + 1)))" ;;
  7) xdotool mousemove --window "$window" 300 150 click 1 key Left Up Home ;;
  8) xdotool windowsize "$window" $((500 + RANDOM % 500)) $((400 + RANDOM % 300)) ;;
  esac
}

for _ in $(seq "$warmup"); do act; done
sleep 1
before=$(rss_kb)
for _ in $(seq "$actions"); do act; done
sleep 1
kill -0 "$program" || { echo "the program ended during the soak" >&2; exit 1; }
after=$(rss_kb)
growth=$((after - before))
echo "resident memory: $before kB after the warm-up, $after kB after $actions more actions" \
  "(growth $growth kB, bound $bound_kb kB)"
((growth < bound_kb)) || { echo "memory grew by $growth kB, bound $bound_kb kB" >&2; exit 1; }

# Still answering: a typed equation is drawn and named in the caption.
xdotool windowsize "$window" 700 530
xdotool mousemove --window "$window" 300 350 click 1 key ctrl+a
xdotool type --delay 20 'cos(x)*y'
xdotool key Return
wait_for_caption "$(drawn_caption "$cli" 'cos(x)*y')"
echo "the window still draws after the soak"
