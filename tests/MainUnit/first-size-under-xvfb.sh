#!/usr/bin/env bash
# The real program at 200 % on a screen of 1080 lines, with no session to restore: the window
# opens no taller than the screen, less room for a title bar, yet at the full default width.
#
#   first-size-under-xvfb.sh ORVEX_BINARY
set -euo pipefail
orvex=$1

source "$(dirname "$0")/xvfb-session.sh"
start_xvfb 1920x1080
export QT_SCALE_FACTOR=2
start_orvex "$orvex"
# "Geometry: 1400x1000", in the screen's pixels.
size=$(xdotool getwindowgeometry "$window" | awk '/Geometry:/ {print $2}')
width=${size%x*}
height=${size#*x}
echo "window at 200 % on a 1920x1080 screen: $size"
((width == 1400)) || { echo "the width is $width, not the default 700 x 2" >&2; exit 1; }
# 40 logical pixels of the 540 are left for a title bar.
((height <= 1000)) || { echo "the height is $height, more than 1080 less a title bar" >&2; exit 1; }
