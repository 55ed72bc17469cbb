#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks and builds Kestrava into
# build/ (or $KESTRAVA_BUILD_DIR). Used by run.sh, test.sh and CI.
#
#   scripts/setup.sh [target...]
#
# With targets, builds only those (run.sh builds just "kestrava"); without,
# builds everything: the application, every test and benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

# The tests of keys, the clipboard and focus also run on X (scripts/on-x.sh):
# a virtual X server (xvfb), xdpyinfo (x11-utils) to see that it answers,
# and the GTK platform theme that Qt loads on GNOME, as a GNOME desktop with
# Qt has it (Debian recommends it with Qt's GUI library; named here so that
# a system that skips recommended packages runs the same GNOME tests). What
# Qt's xcb plugin itself links comes with qt6-base-dev.
packages=(g++ cmake ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev fonts-dejavu-core
          poppler-utils xvfb x11-utils qt6-gtk-platformtheme)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  apt_install "${missing[@]}"
fi

build_dir="${KESTRAVA_BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for t in "$@"; do
  targets+=(--target "$t")
done
cmake --build "$build_dir" -j "$(nproc)" "${targets[@]}"
