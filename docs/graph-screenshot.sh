#!/usr/bin/env bash
# Takes docs/graph-window.png, the graph of y{2}+2y{1}+5y with y(0) = 1, y'(0) = 0 opened from
# the steps window, on a virtual X display: the GUI test that opens it saves what the window
# draws when TARNWICK_SCREENSHOTS names a folder. Needs xvfb (apt-get install xvfb).
# BUILD_DIR chooses the build directory (default build/screenshots).
set -euo pipefail
cd "$(dirname "$0")/.."

build="${BUILD_DIR:-build/screenshots}"
cmake -S . -B "$build" > /dev/null
cmake --build "$build" --target tst_graphwindow -j2
# The real X platform, not offscreen, so that the fonts and style match a desktop.
export QT_QPA_PLATFORM=xcb TARNWICK_SCREENSHOTS="$PWD/docs"
xvfb-run -a "$build/tests/windows/tst_graphwindow" opensFromTheStepsWindow
