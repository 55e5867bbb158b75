#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTARNWICK_BUILD_TESTS=OFF > /dev/null
cmake --build build/release --target tarnwick -j"$(nproc)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found: start the program under a virtual one with: xvfb-run -a scripts/run.sh" >&2
    exit 1
fi
exec build/release/tarnwick
