#!/usr/bin/env bash
# Takes the main window's pictures for the documentation, docs/main-window.png at start and
# docs/main-window-solved.png after solving y{2}+3y{1}+2y with y(0) = 1, y'(0) = 0, on a
# virtual X display. The GUI tests that reach those states save what the window draws when
# TARNWICK_SCREENSHOTS names a folder. Needs xvfb (apt-get install xvfb).
# BUILD_DIR chooses the build directory (default build/screenshots).
set -euo pipefail
cd "$(dirname "$0")/.."

build="${BUILD_DIR:-build/screenshots}"
cmake -S . -B "$build" > /dev/null
cmake --build "$build" --target tst_mainwindow tst_conditioncontrols -j2
# The real X platform, not offscreen, so that the fonts and style match a desktop.
export QT_QPA_PLATFORM=xcb TARNWICK_SCREENSHOTS="$PWD/docs"
xvfb-run -a "$build/tests/app/tst_mainwindow" windowProperties
xvfb-run -a "$build/tests/app/tst_conditioncontrols" solvedWithConditions
