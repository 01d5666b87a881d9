#!/usr/bin/env bash
# Fails when a C++ file of the checkout is not laid out as .clang-format says; prints each
# place that differs. Run `clang-format -i FILE` to lay a file out.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh clang-format
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "check-format: every file is laid out as .clang-format says"
