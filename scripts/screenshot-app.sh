#!/usr/bin/env bash
# Starts Kestrava on a virtual X display (Xvfb), waits until its window is up
# and saves a screenshot of the whole screen.
#
#   scripts/screenshot-app.sh [output.png] [company.kvd]
#
# Without a company data file Kestrava opens a new untitled company. The
# preferences are read from and written to a temporary folder, so the
# user's own are not touched. Builds first (scripts/setup.sh), like run.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

out="${1:-kestrava-screenshot.png}"
shift || true
case "$out" in /*) ;; *) out="$PWD/$out" ;; esac

# The virtual display and the screenshot tool.
missing=()
command -v xvfb-run >/dev/null || missing+=(xvfb xauth)
command -v import >/dev/null || missing+=(imagemagick)
if [ ${#missing[@]} -gt 0 ]; then
  apt_install "${missing[@]}"
fi

scripts/setup.sh
exe="$PWD/${KESTRAVA_BUILD_DIR:-build}/kestrava"

config="$(mktemp -d)"
trap 'rm -rf "$config"' EXIT

KV_OUT="$out" XDG_CONFIG_HOME="$config" xvfb-run -a -s "-screen 0 1100x800x24" bash -c '
  "$0" "$@" &
  app=$!
  sleep "${KESTRAVA_SCREENSHOT_DELAY:-4}"
  import -window root "$KV_OUT"
  kill "$app"
  wait "$app" 2>/dev/null || true
' "$exe" "$@"
test -s "$out"
echo "Screenshot saved to $out"
