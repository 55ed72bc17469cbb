#!/usr/bin/env bash
# Builds every benchmark in Release (into build-bench/, or $KESTRAVA_BENCH_DIR)
# and runs the company data file benchmark: 100,000 orders, 1,000 products and
# 100,000 expenses. Extra arguments go to that benchmark (e.g. --repeat 5);
# the others are then in build-bench/bench/ to run by hand (see the README).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh >/dev/null
build_dir="${KESTRAVA_BENCH_DIR:-build-bench}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build_dir" --target kestrava_bench_companyfile kestrava_bench_orders kestrava_bench_reports \
  kestrava_bench_products_expenses kestrava_bench_search_export
"$build_dir/bench/kestrava_bench_companyfile" "$@"
