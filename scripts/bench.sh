#!/usr/bin/env bash
# Builds the benchmarks with optimisation and runs them: one submission through the engine for a
# table of equations, the main window against a bare window of the same kind, one Submit through
# the widgets, peak memory, the program from its start to its first paint against a bare widgets
# program, and tarnwick-cli against a bare QtCore process. Google Benchmark's progress goes to
# standard error; the table with the medians, targets and ratios to standard output, closed by a
# count of the targets missed. Extra arguments go to the benchmark (e.g.
# --benchmark_filter=engine).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh libbenchmark-dev
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DTARNWICK_BUILD_TESTS=OFF \
    -DTARNWICK_BUILD_BENCH=ON > /dev/null
cmake --build build/bench --target tarnwick-bench -j"$(nproc)" >&2

table=$(mktemp)
trap 'rm -f "$table"' EXIT
QT_QPA_PLATFORM=offscreen build/bench/bench/tarnwick-bench "$@" | tee "$table"

# Timings depend on the machine and on whatever else runs on it, so a missed target is reported
# here and never fails the run; only a benchmark that cannot run does.
missed=$(grep -c ' MISSED$' "$table" || true)
met=$(grep -c ' met$' "$table" || true)
failed=$(grep -c '  failed: ' "$table" || true)
summary="$missed of $((missed + met)) targets missed"
[ "$failed" -eq 0 ] || summary+="; rows that failed to measure: $failed"
echo
echo "$summary (benchmarks report, they do not fail the run)."
