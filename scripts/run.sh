#!/usr/bin/env bash
# Sets up, builds and starts Kestrava, optionally with a company data file.
# Builds the application alone, not the tests and benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh kestrava
exec "${KESTRAVA_BUILD_DIR:-build}/kestrava" "$@"
