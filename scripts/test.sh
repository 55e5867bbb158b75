#!/usr/bin/env bash
# Everything CI checks, one phase after another: the Qt 5 build with every warning an error, the
# sanitizer build with the whole suite, a bounded fuzz run, the start without a display, the Qt 6
# build with its suite, the installed files and the .deb, and last the Qt 5 suite, whose CTest
# summary closes the output. Each phase's time is printed as it ends, and all of them together
# before the last phase.
set -euo pipefail
cd "$(dirname "$0")/.."

# ccache, when installed, turns the compilation of a file it has seen before into a copy, which
# makes a run after a small change, or from a fresh checkout, mostly a matter of linking.
launcher=-DCMAKE_CXX_COMPILER_LAUNCHER=$(command -v ccache || true)
jobs=$(nproc)
times=()

minutes() {
    printf '%d:%02d' $(($1 / 60)) $(($1 % 60))
}

# Runs a phase's command and notes its time; a failing phase ends the run.
phase() {
    local name=$1 start=$SECONDS
    shift
    echo "== test.sh: $name"
    "$@"
    local took=$((SECONDS - start))
    times+=("$(printf '%-42s %6s' "$name" "$(minutes "$took")")")
    echo "== test.sh: $name took $(minutes "$took")"
}

packages() {
    # pdflatex and pdftotext (the LaTeX report compiles, and its PDF holds every sign of the
    # steps), the sanitizers' compiler, Qt 6, the virtual display, and the validators and tools
    # of the install check.
    scripts/deps.sh texlive-latex-base poppler-utils clang llvm libclang-rt-14-dev qt6-base-dev \
        qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev xvfb xauth x11-utils procps \
        desktop-file-utils appstream dpkg-dev file man-db
}

build() {
    cmake -S . -B "$1" -DCMAKE_BUILD_TYPE=Debug -DWARNINGS_AS_ERRORS=ON "$launcher" "${@:2}" \
        > /dev/null
    cmake --build "$1" -j"$jobs"
}

# The tests keep their settings and files in folders of their own, so they run side by side.
suite() {
    (cd "$1" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs")
}

started=$SECONDS
phase "packages" packages
phase "Qt 5 build, warnings as errors" build build/test
phase "sanitizer build and suite (clang)" scripts/sanitize.sh
phase "fuzz run" scripts/fuzz.sh
phase "release build and start without a display" scripts/check-run.sh
phase "Qt 6 build, warnings as errors" build build/qt6 -DTARNWICK_QT_MAJOR=6
phase "Qt 6 suite" suite build/qt6
phase "installed files and the .deb" scripts/check-install.sh build/test

echo "== test.sh: time of each phase (min:s), $(minutes $((SECONDS - started))) so far;" \
    "the Qt 5 suite follows"
printf '   %s\n' "${times[@]}"
echo "== test.sh: Qt 5 suite"
suite build/test
