#!/usr/bin/env bash
# Builds the program with every warning an error and runs all tests headless.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DWARNINGS_AS_ERRORS=ON > /dev/null
cmake --build build/test -j"$(nproc)"
# The sanitizer build with the whole suite, and a bounded fuzz run; the normal tests come last,
# so that their summary closes the output.
scripts/sanitize.sh
scripts/fuzz.sh
scripts/check-run.sh  # the README's start command on a machine without a display
cd build/test
QT_QPA_PLATFORM=offscreen ctest --output-on-failure
