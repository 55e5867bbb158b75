#!/usr/bin/env bash
# Renders the program's icon, resources/art/app.svg, into the PNG sizes of the hicolor theme
# beside this script. Needs rsvg-convert (Debian package librsvg2-bin); run it again whenever
# app.svg changes and commit the PNGs, so that a build needs no renderer.
set -euo pipefail
cd "$(dirname "$0")"
source=../../resources/art/app.svg
for size in 16 22 24 32 48 64 128 256 512; do
    mkdir -p "${size}x${size}"
    rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio "$source" \
        --output "${size}x${size}/org.tarnwick.Tarnwick.png"
done
