#!/usr/bin/env bash
# Builds the program and tarnwick-cli with optimisation and packs them with everything that
# `cmake --install` puts on a system into a Debian package, in a build folder of their own:
# `sudo cmake --install` leaves a root-owned install_manifest.txt in the folder it installed
# from, which cpack would have to overwrite. Prints the package's path last.
# Usage: scripts/package.sh [BUILD_DIR]   (default build/package)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/package}

# dpkg-shlibdeps (from dpkg-dev) names the libraries the package depends on, and needs file.
scripts/deps.sh file dpkg-dev
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTARNWICK_BUILD_TESTS=OFF \
        -DCMAKE_CXX_COMPILER_LAUNCHER="$(command -v ccache || true)" > /dev/null
fi
cmake --build "$build" -j"$(nproc)"
cd "$build"
rm -f tarnwick_*.deb
cpack -G DEB > /dev/null
ls "$PWD"/tarnwick_*.deb
