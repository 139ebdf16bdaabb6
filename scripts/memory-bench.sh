#!/usr/bin/env bash
# Peak resident memory of foilscatter's largest beam with its scene: each case of
# foilscatter_memory_bench in a process of its own (a process's peak never falls).
#   scripts/memory-bench.sh [BUILD_DIR] [CPUS]     (defaults: build, 0,1)
# Prints one Google Benchmark line per case with the counter peak_RSS_MB.
set -euo pipefail
build=${1:-build}
cpus=${2:-0,1}
bench="$build/bin/foilscatter_memory_bench"
[ -x "$bench" ] || { echo "missing $bench (cmake --build $build --target foilscatter_memory_bench)" >&2; exit 1; }
for fall in 1MeV 4MeV; do
  taskset -c "$cpus" "$bench" --benchmark_min_time=0 --benchmark_filter="^Memory/$fall/100x100\$" 2>/dev/null | grep '^Memory/'
done
