#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when any is missing.
# Extra arguments name further packages. Installing needs root or sudo; without either, or when
# apt fails, it prints the command to run by hand and fails.
set -euo pipefail

# qttools5-dev and qttools5-dev-tools bring lupdate and lrelease, which build the translations.
# libflint-dev and libflint-arb-dev bring FLINT and Arb, the exact and certified arithmetic;
# libboost-dev brings Boost.Math's quadrature (header-only) for the numerical integrals.
packages=(cmake make g++ qtbase5-dev qtbase5-dev-tools libqt5charts5-dev qttools5-dev
    qttools5-dev-tools libflint-dev libflint-arb-dev libboost-dev "$@")
# A Qt 6 build needs Qt 6's translation tools as well.
for package in "$@"; do
    if [ "$package" = qt6-base-dev ]; then
        packages+=(qt6-tools-dev qt6-l10n-tools)
    fi
done

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

by_hand() {
    echo "deps.sh: $1. Install the missing packages as root, then run this again:" >&2
    echo "    apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
}

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo > /dev/null || by_hand "not root, and sudo is not installed"
    sudo="sudo"
fi
command -v apt-get > /dev/null || by_hand "apt-get not found (this script expects Debian 12)"

echo "Installing missing packages: ${missing[*]}"
# sudo resets the environment, so the variable goes through env; otherwise debconf would fall
# back to asking on the terminal.
$sudo apt-get update -qq || by_hand "apt-get update failed"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" || by_hand "apt-get install failed"
