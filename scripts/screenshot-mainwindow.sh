#!/usr/bin/env bash
# Shows the main window with a real company data file open on a virtual X
# display (Xvfb) and saves a screenshot of the screen.
#
#   scripts/screenshot-mainwindow.sh [output.png]
#
# The company file is written by kestrava_sample_company (42 orders, five
# products, 16 expenses) into a temporary folder; the preferences are read
# from and written to another temporary folder, so the user's own are not
# touched. Builds first (scripts/setup.sh) into build/ or $KESTRAVA_BUILD_DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

out="${1:-mainwindow-screenshot.png}"
case "$out" in /*) ;; *) out="$PWD/$out" ;; esac

missing=()
command -v xvfb-run >/dev/null || missing+=(xvfb xauth)
command -v import >/dev/null || missing+=(imagemagick)
if [ ${#missing[@]} -gt 0 ]; then
  apt_install "${missing[@]}"
fi

scripts/setup.sh
build="$PWD/${KESTRAVA_BUILD_DIR:-build}"
cmake --build "$build" --target kestrava kestrava_sample_company >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config"
company="$work/Walnut & Brass Workshop.kvd"
"$build/tests/mainwindow/kestrava_sample_company" "$company"

KV_OUT="$out" XDG_CONFIG_HOME="$work/config" xvfb-run -a -s "-screen 0 1100x800x24" bash -c '
  "$0" "$1" &
  app=$!
  sleep "${KESTRAVA_SCREENSHOT_DELAY:-4}"
  import -window root "$KV_OUT"
  kill "$app"
  wait "$app" 2>/dev/null || true
' "$build/kestrava" "$company"
test -s "$out"
echo "Screenshot saved to $out"
