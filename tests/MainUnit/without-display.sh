#!/usr/bin/env bash
# Starts the window program where no window can be opened: no display named at all, a display
# that no server serves, a platform that does not exist. Each ends at once with one line on
# stderr and status 2; --help prints the usage and succeeds all the same, and so does a usage
# error say so before any display is looked for.
#
#   without-display.sh ORVEX_BINARY
set -euo pipefail
orvex=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# start EXPECTED_STATUS [VAR=VALUE...] -- [ARGUMENT...]: runs the program with nothing of the
# caller's display, and checks its status.
start() {
  local expected=$1 status=0
  shift
  local settings=()
  while [[ $1 != -- ]]; do settings+=("$1"); shift; done
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${settings[@]}" \
    timeout 30 "$orvex" "$@" >"$work/out" 2>"$work/err" || status=$?
  if [[ $status -ne $expected ]]; then
    echo "orvex $* (${settings[*]}): status $status, expected $expected; stderr:" >&2
    cat "$work/err" >&2
    exit 1
  fi
}

# one_line_on_stderr PATTERN: stderr is a single line that matches, stdout is empty.
one_line_on_stderr() {
  [[ $(wc -l <"$work/err") -eq 1 ]] || { echo "not one line on stderr:" >&2; cat "$work/err" >&2; exit 1; }
  grep -qE "$1" "$work/err" || { echo "stderr does not match '$1': $(cat "$work/err")" >&2; exit 1; }
  [[ ! -s $work/out ]] || { echo "unexpected output: $(cat "$work/out")" >&2; exit 1; }
}

start 0 -- --help
head -n 1 "$work/out" | grep -q '^usage: orvex ' || { echo "no usage: $(cat "$work/out")" >&2; exit 1; }
[[ ! -s $work/err ]] || { echo "--help wrote on stderr: $(cat "$work/err")" >&2; exit 1; }

start 2 --
one_line_on_stderr '^orvex: no display: set DISPLAY or WAYLAND_DISPLAY'

start 2 DISPLAY= WAYLAND_DISPLAY= -- 'sin(x)'
one_line_on_stderr '^orvex: no display'

# A display number that no server on this machine listens on.
number=4711
while [[ -e /tmp/.X11-unix/X$number ]]; do number=$((number + 1)); done
start 2 DISPLAY=:$number -- 'sin(x)'
one_line_on_stderr "^orvex: cannot open the window: .*:$number"

start 2 QT_QPA_PLATFORM=no-such-platform --
one_line_on_stderr '^orvex: cannot open the window: .*no-such-platform'

start 2 -- --no-such-option
one_line_on_stderr "^orvex: unknown option '--no-such-option'"
echo "without a display: every start ended with one line"
