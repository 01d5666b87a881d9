#!/usr/bin/env bash
# Builds the engine's fuzz harnesses with clang and runs each one for a number of seconds,
# starting from the seed texts in fuzz/seeds and from what earlier runs in the same build folder
# found. A broken promise, a sanitizer report, a hang or a crash fails the run; the input that
# caused it is left in <build>/findings/.
#
# Usage: fuzz/run.sh [SECONDS [HARNESS...]]   (default: 60 seconds, every fuzz/*Fuzzer.cpp)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
build=${ORVEX_FUZZ_BUILD_DIR:-build-fuzz}

mapfile -t packages < <(grep -v '^$' fuzz/packages.txt)
./scripts/install-deps.sh "${packages[@]}"
CXX=clang++-14 cmake -S fuzz -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"

harnesses=("$@")
if [[ ${#harnesses[@]} -eq 0 ]]; then
    for source in fuzz/*Fuzzer.cpp; do
        harnesses+=("$(basename "$source" .cpp)")
    done
fi

mkdir -p "$build/findings"
failed=()
for harness in "${harnesses[@]}"; do
    work="$build/work/$harness"
    mkdir -p "$work"
    log="$build/$harness.log"
    echo "fuzz: $harness for ${seconds}s"
    # One worker: the machine's cores are shared. A single input that runs for 10 seconds is a
    # hang. Inputs grow up to 16 KiB; longer texts are in the hostile-input tests.
    if "$build/$harness" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
        -max_len=16384 -dict="$build/equation.dict" -print_final_stats=1 \
        -artifact_prefix="$build/findings/$harness-" \
        "$work" fuzz/seeds >"$log" 2>&1; then
        echo "fuzz: $harness ran $(sed -n 's/^stat::number_of_executed_units: *//p' "$log") inputs"
    else
        tail -n 40 "$log" >&2
        failed+=("$harness")
    fi
done

if [[ ${#failed[@]} -gt 0 ]]; then
    echo "fuzz: failed: ${failed[*]} (inputs in $build/findings)" >&2
    exit 1
fi
