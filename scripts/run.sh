#!/usr/bin/env bash
# Sets up, builds and starts Kestrava, optionally with a company data file.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec "${KESTRAVA_BUILD_DIR:-build}/kestrava" "$@"
