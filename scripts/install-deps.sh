#!/usr/bin/env bash
# Installs Debian packages, only those that are missing, so a second run does nothing: the ones
# given, or without arguments the ones that building, running and testing ORVEX need. The tools
# that serve one script alone (the fuzzer's compiler, the comparison's gnuplot) are given by it.
#
# Usage: scripts/install-deps.sh [PACKAGE...]
set -euo pipefail

packages=("$@")
if [[ ${#packages[@]} -eq 0 ]]; then
  packages=(
    build-essential cmake pkg-config
    qt6-base-dev libgl-dev libdeflate-dev fonts-dejavu-core
    libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev
    xvfb xdotool xauth
    x11-utils imagemagick fonts-liberation
    valgrind
    chromium librsvg2-bin
    dpkg-dev file groff-base
  )
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=""
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "install-deps: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
echo "install-deps: installing ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
