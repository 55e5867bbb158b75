#!/usr/bin/env bash
# Installs a built tree into a temporary prefix and checks what lands there: both programs, the
# desktop entry and the metainfo (through their validators), the icons, the man page and the
# completion. It also builds the .deb with scripts/package.sh, installs it with apt (through sudo
# when not root), runs tarnwick-cli from /usr/bin and removes the package again.
# Usage: scripts/check-install.sh [BUILD_DIR]   (default build/test, which must be built)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/test}

scripts/deps.sh desktop-file-utils appstream dpkg-dev file man-db

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null

id=org.tarnwick.Tarnwick
expected=(
    bin/tarnwick bin/tarnwick-cli
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml
    share/icons/hicolor/scalable/apps/$id.svg
    share/man/man1/tarnwick-cli.1 share/bash-completion/completions/tarnwick-cli
)
for size in 16 22 24 32 48 64 128 256 512; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for file in "${expected[@]}"; do
    [ -s "$prefix/$file" ] || { echo "check-install.sh: $file was not installed" >&2; exit 1; }
done

# Both validators must stay silent: a hint or a pedantic note counts as a finding too.
fail=0
report=$(desktop-file-validate "$prefix/share/applications/$id.desktop" 2>&1) || fail=1
[ -z "$report" ] || { echo "$report" >&2; fail=1; }
# Pedantic, less the one note that a reverse-DNS id with capitals always draws.
report=$(appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" 2>&1) \
    || fail=1
grep -E '^[EWIP]: ' <<< "$report" | grep -v 'cid-contains-uppercase-letter' >&2 && fail=1
man --warnings -l "$prefix/share/man/man1/tarnwick-cli.1" 2>&1 > /dev/null | grep . >&2 && fail=1
bash -n "$prefix/share/bash-completion/completions/tarnwick-cli" || fail=1
"$prefix/bin/tarnwick-cli" --version | grep -qx 'tarnwick-cli 0.55' || fail=1
[ "$fail" -eq 0 ] || { echo "check-install.sh: the installed files have findings" >&2; exit 1; }
echo "check-install.sh: installed files are complete and valid"

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo > /dev/null \
        || { echo "check-install.sh: not root and no sudo, the .deb is not tried"; exit 0; }
    sudo="sudo"
fi
# The package is removed again at the end, which must not take away one installed by hand.
if dpkg-query -W -f='${Status}' tarnwick 2> /dev/null | grep -q 'install ok installed'; then
    echo "check-install.sh: the package tarnwick is installed already, the .deb is not tried"
    exit 0
fi
deb=$(scripts/package.sh "$build" | tail -n 1)
dpkg-deb -c "$deb"
dpkg-deb -f "$deb" Depends
# sudo resets the environment, so the variable goes through env, as in deps.sh.
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" > /dev/null
/usr/bin/tarnwick-cli --version
$sudo env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq tarnwick > /dev/null
echo "check-install.sh: the .deb installs, runs and is removed"
