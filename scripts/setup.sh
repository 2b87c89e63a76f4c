#!/usr/bin/env bash
# Installs the Debian packages this project needs that are missing, then configures and builds into build/ (or
# TRV_BUILD_DIR) as Debian builds the package (scripts/debian-flags.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done < scripts/packages.txt
if ((${#missing[@]})); then
    sudo=""
    [[ $(id -u) -ne 0 ]] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build=${TRV_BUILD_DIR:-build}
. scripts/debian-flags.sh
configure_like_debian "$build" "$@"
cmake --build "$build"
