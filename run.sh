#!/usr/bin/env bash
# Installs what is missing, builds ORVEX (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DORVEX_BUILD_TESTS=OFF
cmake --build build -j"$(nproc)"

if [[ -x build/src/MainUnit/orvex && -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec build/src/MainUnit/orvex "$@"
fi
if [[ -x build/src/MainUnit/orvex ]]; then
  echo "run.sh: no display found (DISPLAY is not set); writing a sample picture instead."
fi
if [[ -x build/src/cli/orvex-cli ]]; then
  sample=${ORVEX_SAMPLE:-orvex-sample}
  if build/src/cli/orvex-cli render "sin(x*3)*cos(y*3)" -o "$sample.png" 2>/dev/null; then
    echo "run.sh: wrote $sample.png"
  else
    echo "z = x*y+1 prepared and evaluated by orvex-cli:"
    build/src/cli/orvex-cli prepare "x*y+1"
    build/src/cli/orvex-cli eval "x*y+1" 0.5 2 -1 3
  fi
fi
