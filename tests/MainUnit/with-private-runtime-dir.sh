#!/usr/bin/env bash
# Runs a command with XDG_RUNTIME_DIR set to a fresh private folder, removed afterwards, so
# that Qt neither complains about a missing one nor shares one with other tests.
set -euo pipefail
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
chmod 700 "$XDG_RUNTIME_DIR"
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
"$@"
