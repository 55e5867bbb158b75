#!/usr/bin/env bash
# Renders the steps, fundamental matrix, initial conditions and About windows into
# docs/*.png on a virtual X display. Needs xvfb (apt-get install xvfb).
# BUILD_DIR chooses the build directory (default build/screenshots).
set -euo pipefail
cd "$(dirname "$0")/.."

build="${BUILD_DIR:-build/screenshots}"
cmake -S . -B "$build" > /dev/null
cmake --build "$build" --target window_screenshots -j2
# The real X platform, not offscreen, so that the fonts and style match a desktop.
QT_QPA_PLATFORM=xcb xvfb-run -a "$build/tests/windows/window_screenshots" docs
