#!/usr/bin/env bash
# Pictures of the three find windows, each open as a sheet over a generated
# company of 300 orders, 20 products and 200 expenses in the main window, on
# a virtual X display (Xvfb): <prefix>-orders.png, <prefix>-expenses.png and
# <prefix>-products.png.
#
#   scripts/screenshot-find.sh [output prefix]
#
# Builds the benchmark that takes them first (scripts/setup.sh) into build/ or
# $KESTRAVA_BUILD_DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

out="${1:-find-window}"
case "$out" in /*) ;; *) out="$PWD/$out" ;; esac

command -v xvfb-run >/dev/null || apt_install xvfb xauth

scripts/setup.sh kestrava_bench_search_export >/dev/null
build="$PWD/${KESTRAVA_BUILD_DIR:-build}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config"
XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1100x800x24" \
  "$build/bench/kestrava_bench_search_export" --orders 300 --products 20 --expenses 200 --screenshot "$out"
