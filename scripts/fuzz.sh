#!/usr/bin/env bash
# Builds the company data file fuzz target with clang, libFuzzer and the
# address and undefined-behaviour sanitizers (into build-fuzz/, or
# $KESTRAVA_FUZZ_DIR), and fuzzes the reader for the given number of seconds
# (default 300), starting from the corpus kept in fuzz/corpus/.
# New inputs go to fuzz/findings/corpus/, crashing inputs to fuzz/findings/
# (neither is committed); copy a small crashing input into fuzz/corpus/ once
# the fault is mended, so that CTest replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-300}"
scripts/setup.sh >/dev/null
if ! command -v clang++ >/dev/null; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq clang libclang-rt-dev
fi
build_dir="${KESTRAVA_FUZZ_DIR:-build-fuzz}"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build_dir" --target kestrava_fuzz_companyfile
mkdir -p fuzz/findings/corpus
"$build_dir/fuzz/kestrava_fuzz_companyfile" fuzz/findings/corpus fuzz/corpus \
  -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -artifact_prefix=fuzz/findings/
