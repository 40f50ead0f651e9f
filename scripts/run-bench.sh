#!/usr/bin/env bash
# Runs every benchmark executable of a build folder, repeated, and prints the medians.
set -euo pipefail
build=$1
found=0
for b in "$build"/bench/bench_*; do
    [[ -x "$b" ]] || continue
    found=1
    "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
done
[[ $found -eq 1 ]] || echo "no benchmarks built in $build/bench"
