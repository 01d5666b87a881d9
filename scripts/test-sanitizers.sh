#!/usr/bin/env bash
# Builds the whole test suite a second time with the address and undefined-behaviour sanitizers
# and runs it. Any report stops the test that made it, so a finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
build=${ORVEX_SANITIZE_BUILD_DIR:-build-asan}
# -O1 and line tables only: quick to build, and reports still name file and line.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
    -DORVEX_SANITIZE=ON -DORVEX_BUILD_TESTS=ON -DORVEX_BUILD_BENCH=OFF
cmake --build "$build" -j"$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=$(mktemp -d)
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
