#!/usr/bin/env bash
# Builds the program with every warning an error and runs all tests headless.
set -euo pipefail
cd "$(dirname "$0")/.."

# pdflatex and pdftotext: the LaTeX report compiles, and its PDF holds every sign of the steps.
scripts/deps.sh texlive-latex-base poppler-utils
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DWARNINGS_AS_ERRORS=ON > /dev/null
cmake --build build/test -j"$(nproc)"
# The sanitizer build with the whole suite, and a bounded fuzz run; the normal tests come last,
# so that their summary closes the output.
scripts/sanitize.sh
scripts/fuzz.sh
scripts/check-run.sh  # the README's start command on a machine without a display
# The same tree against Qt 6, every warning an error, with its whole suite.
scripts/deps.sh qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev
cmake -S . -B build/qt6 -DCMAKE_BUILD_TYPE=Debug -DWARNINGS_AS_ERRORS=ON -DTARNWICK_QT_MAJOR=6 \
    > /dev/null
cmake --build build/qt6 -j"$(nproc)"
(cd build/qt6 && QT_QPA_PLATFORM=offscreen ctest --output-on-failure)
scripts/check-install.sh build/test  # install rules, validators and, as root, the .deb
cd build/test
QT_QPA_PLATFORM=offscreen ctest --output-on-failure
