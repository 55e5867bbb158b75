#!/usr/bin/env bash
# A bounded libFuzzer run of the whole submission under ASan and UBSan: a fixed number of inputs
# from a fixed seed, so that a run repeats, with a time limit as a guard. Any crash, sanitizer
# report, leak or hang fails; the input that caused it is left in build/asan/fuzz-findings/.
# Usage: scripts/fuzz.sh [RUNS [SECONDS]]
set -euo pipefail
cd "$(dirname "$0")/.."

# With every passed answer judged again, about 800 inputs a second on one core: the time limit
# usually ends the run first.
runs=${1:-600000}
limit=${2:-600}

scripts/deps.sh clang llvm libclang-rt-14-dev
# The same configuration as scripts/sanitize.sh, so that the two share one build directory.
cmake -S . -B build/asan -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DTARNWICK_SANITIZE=ON -DTARNWICK_BUILD_FUZZ=ON \
    -DWARNINGS_AS_ERRORS=ON -DCMAKE_CXX_COMPILER_LAUNCHER="$(command -v ccache || true)" \
    > /dev/null
cmake --build build/asan --target fuzz-submission -j"$(nproc)"

# New inputs go into a scratch copy: the corpus in the tree holds the seeds and the regression
# cases only, and changes by hand.
work=$(mktemp -d)
log=$(mktemp)
trap 'rm -rf "$work" "$log"' EXIT
findings=build/asan/fuzz-findings
mkdir -p "$findings"

# Freed memory waits in ASan's quarantine before it is used again; at its default of 256 MB the
# allocator's caches for the many sizes half a million inputs allocate grew the process past
# libFuzzer's 2 GB limit, though the live heap stays under 50 MB. One input frees far less than
# 64 MB before it ends, so a use after free within an input is still seen.
export ASAN_OPTIONS=detect_stack_use_after_return=1:quarantine_size_mb=64
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# The lines for each new input are left out, the statistics at the end stay.
status=0
# A single allocation above 2 GB is a finding, as before; the whole process may take 4 GB, since
# libFuzzer's own tables for the inputs it keeps grow with the run.
build/asan/fuzz/fuzz-submission -seed=1 -runs="$runs" -max_total_time="$limit" -timeout=10 \
    -rss_limit_mb=4096 -malloc_limit_mb=2048 \
    -max_len=256 -dict=fuzz/notation.dict -artifact_prefix="$findings/" -print_final_stats=1 \
    "$work" fuzz/corpus 2>&1 \
    | grep -v -E '^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse)' | tee "$log" || status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] || exit "$status"

# Only a run that tried every input repeats the one before it; one that the limit cut short
# passes, since it found nothing, but says so.
done_runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
if [ "${done_runs:-0}" -lt "$runs" ]; then
    echo "fuzz.sh: the time limit of $limit s ended the run after ${done_runs:-0} of $runs" \
        "inputs, so it does not repeat the seed's run in full."
else
    echo "fuzz.sh: $runs inputs from seed 1, no finding."
fi
