#!/usr/bin/env bash
# Installs what the build needs (when missing), then configures and builds into build/.
# Sourced by run.sh and test.sh.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

install_missing_packages() {
    local wanted missing=()
    wanted=$(grep -v '^#' "$top/scripts/packages.txt" | tr -s ' \n' ' ')
    for pkg in $wanted; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
}

build_all() {
    # NWB_WERROR=ON (set by CI) turns compiler warnings into errors.
    cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DNWB_WERROR="${NWB_WERROR:-OFF}" >/dev/null
    cmake --build "$top/build" -j "$(nproc)"
}

install_missing_packages
# `source scripts/setup.sh --install-only` stops before the build.
[ "${1:-}" = "--install-only" ] || build_all
