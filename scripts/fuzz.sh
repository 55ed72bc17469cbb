#!/usr/bin/env bash
# Builds a fuzz target with clang, libFuzzer and the address and
# undefined-behaviour sanitizers (into build-fuzz/, or $KESTRAVA_FUZZ_DIR),
# and fuzzes its reader for the given number of seconds (default 300),
# starting from the corpus kept in the fuzz folder:
#
#   scripts/fuzz.sh [companyfile|preferences] [seconds]
#
#   companyfile  the company data file reader (the default), from fuzz/corpus/;
#                new inputs go to fuzz/findings/corpus/, crashing inputs to
#                fuzz/findings/
#   preferences  the preferences file reader, from fuzz/corpus_preferences/;
#                new inputs go to fuzz/findings/preferences/corpus/, crashing
#                inputs to fuzz/findings/preferences/
#
# Neither findings folder is committed; copy a small crashing input into the
# target's corpus folder once the fault is mended, so that CTest replays it
# from then on. "scripts/fuzz.sh 120" still fuzzes the company data file.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
target=companyfile
if [ $# -gt 0 ] && [[ ! "$1" =~ ^[0-9]+$ ]]; then
  target="$1"
  shift
fi
seconds="${1:-300}"
case "$target" in
  companyfile)
    corpus=fuzz/corpus
    findings=fuzz/findings
    max_len=65536
    ;;
  preferences)
    corpus=fuzz/corpus_preferences
    findings=fuzz/findings/preferences
    max_len=16384
    ;;
  *)
    echo "usage: $0 [companyfile|preferences] [seconds]" >&2
    exit 2
    ;;
esac
scripts/setup.sh >/dev/null
if ! command -v clang++ >/dev/null; then
  apt_install clang libclang-rt-dev
fi
build_dir="${KESTRAVA_FUZZ_DIR:-build-fuzz}"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build_dir" --target "kestrava_fuzz_$target"
mkdir -p "$findings/corpus"
"$build_dir/fuzz/kestrava_fuzz_$target" "$findings/corpus" "$corpus" \
  -max_total_time="$seconds" -max_len="$max_len" -rss_limit_mb=2048 -artifact_prefix="$findings/"
