#!/usr/bin/env bash
# Pictures of the reports area on a virtual X display (Xvfb): the Report
# tab, the Graph tab as bars and as lines, both label dialogs, and the first
# pages of the report and of a sheet of customer labels printed to PDF
# (rendered with pdftoppm). The company has 720 orders over three years.
#
#   scripts/screenshot-reports.sh [output folder]
#
# Builds first (scripts/setup.sh) into build/ or $KESTRAVA_BUILD_DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

out="${1:-reports-screenshots}"
case "$out" in /*) ;; *) out="$PWD/$out" ;; esac

missing=()
command -v xvfb-run >/dev/null || missing+=(xvfb xauth)
command -v pdftoppm >/dev/null || missing+=(poppler-utils)
if [ ${#missing[@]} -gt 0 ]; then
  apt_install "${missing[@]}"
fi

scripts/setup.sh
build="$PWD/${KESTRAVA_BUILD_DIR:-build}"
cmake --build "$build" --target kestrava_reports_screenshots >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config" "$out"
XDG_CONFIG_HOME="$work/config" xvfb-run -a -s "-screen 0 1100x800x24" \
  "$build/tests/reports/kestrava_reports_screenshots" "$out"
pdftoppm -png -r 72 -f 1 -l 1 -singlefile "$out/report.pdf" "$out/report-page1"
pdftoppm -png -r 72 -f 1 -l 1 -singlefile "$out/labels.pdf" "$out/labels-page1"
echo "Pictures saved in $out"
