#!/usr/bin/env bash
# A bounded libFuzzer run of the whole submission under ASan and UBSan: a fixed number of inputs,
# a few minutes on a 2-core machine. Any crash, sanitizer report, leak or hang fails; the input
# that caused it is left in build/asan/fuzz-findings/.
# Usage: scripts/fuzz.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-1500000}

scripts/deps.sh clang llvm libclang-rt-14-dev
# The same configuration as scripts/sanitize.sh, so that the two share one build directory.
cmake -S . -B build/asan -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DTARNWICK_SANITIZE=ON -DTARNWICK_BUILD_FUZZ=ON > /dev/null
cmake --build build/asan --target fuzz-submission -j"$(nproc)"

# New inputs go into a scratch copy: the corpus in the tree holds the seeds and the regression
# cases only, and changes by hand.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
findings=build/asan/fuzz-findings
mkdir -p "$findings"

export ASAN_OPTIONS=detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# A fixed seed makes a run repeatable; the time limit is only a guard for a slower machine. The
# lines for each new input are left out, the statistics at the end stay.
status=0
build/asan/fuzz/fuzz-submission -seed=1 -runs="$runs" -max_total_time=280 -timeout=10 \
    -max_len=256 -dict=fuzz/notation.dict -artifact_prefix="$findings/" -print_final_stats=1 \
    "$work" fuzz/corpus 2>&1 \
    | grep -v -E '^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse)' || status=${PIPESTATUS[0]}
exit "$status"
