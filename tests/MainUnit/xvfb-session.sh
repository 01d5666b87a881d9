# Sourced by the scripts that drive the real program on a virtual X server: starts the server,
# starts the program on it, and cleans both up on exit, whatever ends the script.
#
#   source xvfb-session.sh
#   start_xvfb [WIDTHxHEIGHT]                # the screen, 1024x768 unless given
#   start_orvex ORVEX_BINARY [ARGUMENT...]   # sets $program and $window
#   open_orvex ORVEX_BINARY [ARGUMENT...]    # the same, without focusing the window
#
# $work is a private folder, removed on exit; $program and $server are the pids to end.

for tool in Xvfb xdotool xprop import; do
  command -v "$tool" >/dev/null || { echo "xvfb-session: $tool is missing" >&2; exit 1; }
done

work=$(mktemp -d)
server=
program=
# Each is waited for: a server still shutting down when the next script starts its own can unlink
# the display socket that the new server has just made under the same number, and the next
# program then cannot connect.
cleanup() {
  [[ -n $program ]] && { kill "$program" 2>/dev/null; wait "$program" 2>/dev/null; } || true
  [[ -n $server ]] && { kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; } || true
  rm -rf "$work"
}
trap cleanup EXIT

# Ends the script with a message on stderr.
fail() {
  echo "$1" >&2
  exit 1
}

# Waits up to about 20 s for a condition.
wait_for() {
  for _ in $(seq 200); do
    if eval "$1"; then return 0; fi
    sleep 0.1
  done
  return 1
}

# The server picks a free display itself and names it once it listens, so tests running side by
# side never race for one. Without -noreset it resets whenever its last client leaves (the
# program ended, or an xdotool call done), and a program started during the reset cannot connect.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp -noreset 3>"$work/display" \
    2>"$work/xvfb.log" &
  server=$!
  wait_for "[ -s \"$work/display\" ]" ||
    { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
  export DISPLAY=":$(head -n 1 "$work/display")"
  export QT_QPA_PLATFORM=xcb
  # The program's settings live in this script's own folder: a test never reads a user's.
  export XDG_CONFIG_HOME=$work/config
}

# The window's caption once EQUATION is drawn, with the equation as orvex-cli prepares it.
drawn_caption() { # CLI EQUATION
  echo "ORVEX v0.77b, z=$("$1" prepare "$2" | sed -n 's/^text=//p')"
}

# Waits for the window's caption to be the one given, and fails naming the one it has.
wait_for_caption() {
  wait_for "[ \"\$(xdotool getwindowname $window)\" = \"$1\" ]" || {
    echo "caption is \"$(xdotool getwindowname "$window")\", expected \"$1\"" >&2
    exit 1
  }
}

# Starts the program and waits for its window, which it then focuses.
start_orvex() {
  open_orvex "$@"
  timeout 20 xdotool windowfocus --sync "$window" ||
    { echo "the window did not take the focus" >&2; exit 1; }
  sleep 0.5
}

# Starts the program and waits for its window, leaving the focus as the bare server has it: with
# the pointer's window, which then takes the keys without being told that it is active.
open_orvex() {
  "$@" &
  program=$!
  # Only a window that is mapped can take the focus: found before that, the focus request can
  # fail and the wait for the focus would not end; the wait is bounded all the same.
  wait_for "xdotool search --onlyvisible --name '^ORVEX v0.77b' >/dev/null 2>&1" ||
    { echo "the window did not appear" >&2; exit 1; }
  window=$(xdotool search --onlyvisible --name '^ORVEX v0.77b' | head -n 1)
}
