#!/usr/bin/env bash
# Sets up and builds Kestrava, then runs every test through CTest twice:
#
#  1. built with the address and undefined-behaviour sanitizers, in
#     build-asan/ beside the build folder (or $KESTRAVA_ASAN_DIR), where a
#     memory fault, a leak or undefined behaviour fails the test that ran
#     into it; the benchmarks' smoke runs and the fuzz corpus replays too.
#     -O1 and -g1 (line numbers for the reports, no full debug information)
#     keep both the build and the tests quick;
#  2. in the normal build (build/, or $KESTRAVA_BUILD_DIR).
#
# It stops at the first run with a failure, so the last lines are always the
# CTest summary of the run that decided the result, and the exit status is
# non-zero when any test failed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build_dir="${KESTRAVA_BUILD_DIR:-build}"
asan_dir="${KESTRAVA_ASAN_DIR:-${build_dir%/}-asan}"
cmake -S . -B "$asan_dir" -G Ninja -DKESTRAVA_SANITIZE=ON \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" >/dev/null
cmake --build "$asan_dir" -j "$(nproc)"
(cd "$asan_dir" && ctest --output-on-failure -j "$(nproc)")
cd "$build_dir"
ctest --output-on-failure -j "$(nproc)"
