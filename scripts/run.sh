#!/usr/bin/env bash
# Builds the program and tarnwick-cli in build/release and starts the program. Without a display
# it installs xvfb and starts the program on a virtual one, so the same command works on a
# machine with no screen (a server, CI).
set -euo pipefail
cd "$(dirname "$0")/.."

# A QT_QPA_PLATFORM other than xcb (offscreen, wayland, ...) is the user's own choice of where the
# window goes, and needs no X server from us.
headless=false
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] \
    && [ "${QT_QPA_PLATFORM:-xcb}" = xcb ]; then
    headless=true
fi

if [ "$headless" = true ]; then
    echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): Tarnwick will start on a" \
        "virtual display under xvfb-run, installing xvfb if it is missing." >&2
    # xvfb only recommends xauth, but xvfb-run cannot start the server without it.
    scripts/deps.sh xvfb xauth
else
    scripts/deps.sh
fi
# ccache, when installed, turns the compilation of a file it has seen before into a copy.
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTARNWICK_BUILD_TESTS=OFF \
    -DCMAKE_CXX_COMPILER_LAUNCHER="$(command -v ccache || true)" > /dev/null
cmake --build build/release --target tarnwick tarnwick-cli -j"$(nproc)"
echo "Built build/release/tarnwick and build/release/cli/tarnwick-cli." >&2

if [ "$headless" = true ]; then
    echo "Starting build/release/tarnwick under xvfb-run -a; nothing appears on screen." \
        "Stop it with Ctrl+C." >&2
    # Ctrl+C ends xvfb-run before its own clean-up runs, which would leave its temporary folder
    # (the display's key) behind. It makes that folder under TMPDIR, so it gets one of ours,
    # which this shell removes however it ends; the program's own temporary files go there too.
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    TMPDIR=$scratch xvfb-run -a build/release/tarnwick
    exit
fi
exec build/release/tarnwick
