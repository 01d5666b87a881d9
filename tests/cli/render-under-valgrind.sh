#!/usr/bin/env bash
# orvex-cli render under valgrind's memcheck, a PNG (through the picture module) and an SVG: no
# memory error and no block definitely lost. Skipped, saying so, where valgrind is not installed
# (./test.sh installs it).
#
#   render-under-valgrind.sh ORVEX_CLI_BINARY
set -euo pipefail
cli=$1

command -v valgrind >/dev/null || { echo "valgrind is missing: test skipped" >&2; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

memcheck() { # PICTURE [OPTION...]
  local picture=$1
  shift
  if ! valgrind -q --leak-check=full --errors-for-leak-kinds=definite \
    --show-leak-kinds=definite --error-exitcode=99 --log-file="$work/memcheck.log" \
    "$cli" render 'sin(x)*cos(y)' -o "$work/$picture" "$@"; then
    echo "memcheck found errors or a definite leak rendering $picture:" >&2
    cat "$work/memcheck.log" >&2
    exit 1
  fi
  [[ -s $work/$picture ]] || { echo "no $picture written" >&2; exit 1; }
  echo "$picture: no memory error, nothing definitely lost"
}

memcheck render.png --mode center --view xy --size 300x200
memcheck render.svg --color-sign --density 12
