#!/usr/bin/env bash
# Builds everything with clang under AddressSanitizer (with LeakSanitizer) and UBSan, every
# warning an error, and runs the whole test suite headless, the GUI tests included. Any finding
# fails.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh clang llvm libclang-rt-14-dev
# The same configuration as scripts/fuzz.sh, so that the two share one build directory.
cmake -S . -B build/asan -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DTARNWICK_SANITIZE=ON -DTARNWICK_BUILD_FUZZ=ON \
    -DWARNINGS_AS_ERRORS=ON -DCMAKE_CXX_COMPILER_LAUNCHER="$(command -v ccache || true)" \
    > /dev/null
start=$SECONDS
cmake --build build/asan -j"$(nproc)"
echo "sanitize.sh: built in $(((SECONDS - start) / 60)) min $(((SECONDS - start) % 60)) s"

# abort_on_error: a finding in a program that a test starts (tarnwick-cli) must read as a crash,
# never as an exit code that the test expects.
asan_options=abort_on_error=1:detect_stack_use_after_return=1
asan_options+=:check_initialization_order=1:strict_init_order=1
export ASAN_OPTIONS=$asan_options
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0
export UBSAN_OPTIONS=abort_on_error=1:halt_on_error=1:print_stacktrace=1
# The tests keep their settings and files in folders of their own, so they run side by side.
cd build/asan
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
