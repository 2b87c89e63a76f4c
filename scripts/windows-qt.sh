#!/usr/bin/env bash
# Cross-builds Qt for Windows (qtbase: Core, Gui, Widgets, Test, the qwindows platform plugin and the Vista style)
# with the project's MinGW-w64 toolchain, from Debian's source package of the host's own Qt version, into a cache
# folder outside the clone. A cache whose key (Qt version, toolchain version, this script's options) matches is
# reused; a changed key builds a new one. Prints the Qt folder on its last line.
#
#   scripts/windows-qt.sh            build when missing, then print the folder
#   scripts/windows-qt.sh --print    print the folder when it is built, exit 1 when it is not
#
# TRV_WINDOWS_QT_CACHE names another cache folder (default ~/.cache/trv2004). A build from scratch takes about
# 11 minutes on a quiet 8-core machine and leaves about 80 MB.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${TRV_WINDOWS_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/trv2004}

# Debian's source lacks src/3rdparty/wintab, so tablet events are off; there is no MinGW zstd or OpenGL to build on.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_opengl=OFF
    -DINPUT_opengl=no
    -DFEATURE_zstd=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_network=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_system_zlib=OFF
)

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
if [[ -z "$qt_version" ]]; then
    echo "windows-qt: the host's Qt (qt6-base-dev) is not installed: run scripts/setup.sh first" >&2
    exit 1
fi
gcc_version=$(x86_64-w64-mingw32-g++-posix -dumpfullversion 2>/dev/null || echo none)
mingw_version=$(dpkg-query -W -f='${Version}' mingw-w64-x86-64-dev 2>/dev/null || echo none)
options_hash=$(printf '%s\n' "${qt_options[@]}" | cat - "$0" "$root/cmake/mingw-w64-x86_64.cmake" |
    sha256sum | cut -c1-10)
key="qt-${qt_version//[^A-Za-z0-9.]/_}-mingw-${gcc_version}-${mingw_version//[^A-Za-z0-9.]/_}-${options_hash}"
dir=$cache/$key
prefix=$dir/qt

if [[ ${1:-} == --print ]]; then
    [[ -f $prefix/.complete ]] || exit 1
    echo "$prefix"
    exit 0
fi
if [[ -f $prefix/.complete ]]; then
    echo "windows-qt: reusing $prefix"
    echo "$prefix"
    exit 0
fi

start=$(date +%s)
sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"

need=(dpkg-dev g++-mingw-w64-x86-64-posix cmake ninja-build qt6-base-dev qt6-base-dev-tools)
missing=()
for pkg in "${need[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
if ((${#missing[@]})); then
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# apt-get source needs a source index of the suites this machine installs from; add one beside the binary one.
if ! apt-get source --print-uris -qq "qt6-base=$qt_version" >/dev/null 2>&1; then
    src_list=/etc/apt/sources.list.d/trv2004-deb-src.sources
    tmp=$(mktemp)
    for f in /etc/apt/sources.list.d/*.sources; do
        [[ -f $f && $f != "$src_list" ]] || continue
        grep -q 'debian' "$f" || continue
        sed -e 's/^Types:.*/Types: deb-src/' "$f" >>"$tmp"
        echo >>"$tmp"
    done
    if [[ -f /etc/apt/sources.list ]]; then
        sed -n -e 's/^deb \(.*debian.*\)/deb-src \1/p' /etc/apt/sources.list >"${tmp}.list"
        [[ -s ${tmp}.list ]] && $sudo install -m 0644 "${tmp}.list" /etc/apt/sources.list.d/trv2004-deb-src.list
        rm -f "${tmp}.list"
    fi
    [[ -s $tmp ]] && $sudo install -m 0644 "$tmp" "$src_list"
    rm -f "$tmp"
    $sudo apt-get update -qq
fi

rm -rf "$dir/src" "$dir/build" "$prefix"
mkdir -p "$dir/src"
(cd "$dir/src" && apt-get source -qq "qt6-base=$qt_version" >/dev/null)
src=$(find "$dir/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)

# Qt 6.4's qwindows uses the DirectWrite font database whenever directwrite3 is on, but compiles it only together
# with direct2d.
db=$src/src/plugins/platforms/windows/qwindowsintegration.cpp
sed -i 's/#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' "$db"
grep -q 'QT_CONFIG(directwrite3) && QT_CONFIG(direct2d)' "$db"

# The host's Qt (same version) provides moc, rcc, uic and the other build tools.
cmake -S "$src" -B "$dir/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${qt_options[@]}" >"$dir/configure.log"
configured=$(date +%s)
cmake --build "$dir/build" >"$dir/build.log"
cmake --install "$dir/build" >"$dir/install.log"
built=$(date +%s)
rm -rf "$dir/src" "$dir/build"
touch "$prefix/.complete"
echo "windows-qt: configure $((configured - start)) s, build $((built - configured)) s," \
    "$(du -sm "$prefix" | cut -f1) MB in $prefix"
echo "$prefix"
