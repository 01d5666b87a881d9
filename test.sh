#!/usr/bin/env bash
# Installs what is missing, builds ORVEX with its tests and benchmarks, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh
build=${ORVEX_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DORVEX_BUILD_TESTS=ON -DORVEX_BUILD_BENCH=ON
cmake --build "$build" -j"$(nproc)"
./scripts/check-includes.sh

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=$(mktemp -d)
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
