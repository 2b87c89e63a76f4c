#!/usr/bin/env bash
# Cross-builds core, trvctl.exe and the uninstaller with MinGW-w64 into build-wine/ and runs their tests under
# Wine, in one fresh prefix for the whole run (tests/wine/prefix.sh). Every COM and LPT number of the prefix leads
# nowhere before the first Wine process starts (tests/wine/ports.sh), so that the tests reach only the simulator's
# terminals. Needs no display. TRV_HOST_TRVSIM names a trvsim already built for this machine; without it one is
# built into build-wine/host.
set -Eeuo pipefail
trap 'echo "$0: line $LINENO: exit status $?" >&2' ERR
cd "$(dirname "$0")/.."
build=${TRV_WINE_BUILD_DIR:-build-wine}
jobs=$(nproc)

# trvsim runs on the build machine; Wine's COM ports lead to its terminals.
if [[ -z ${TRV_HOST_TRVSIM:-} ]]; then
    host=$build/host
    cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRV_BUILD_GUI=OFF -DTRV_BUILD_TESTS=OFF \
        >/dev/null
    cmake --build "$host" --target trvsim
    TRV_HOST_TRVSIM=$PWD/$host/bin/trvsim
fi
export TRV_HOST_TRVSIM

wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap '"$wineserver" -k >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
. tests/wine/ports.sh
. tests/wine/locales.sh
. tests/wine/prefix.sh
start_prefix
# Without a display the desktop window would take seconds to give up on X; Wine's null driver makes it at once.
"$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null

# With Qt for Windows built (scripts/windows-qt.sh) the window is built and tested too, in a folder of its own: a
# build folder keeps the toolchain it was configured with. TRV_WINE_GUI=0 leaves the window out.
toolchain=(-DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" -DTRV_BUILD_GUI=OFF)
qt=""
if [[ ${TRV_WINE_GUI:-1} != 0 ]] && qt=$(scripts/windows-qt.sh --print); then
    build+=-qt
    toolchain=(-DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" -DTRV_BUILD_GUI=ON
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake")
    # trvctl.exe on Qt finds its DLLs and the MinGW runtime's here; an installation has them beside it.
    runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
    export WINEPATH="Z:$qt/bin;Z:$runtime;Z:/usr/x86_64-w64-mingw32/lib"
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRV_WERROR=ON "${toolchain[@]}" \
    -DTRV_HOST_TRVSIM="$TRV_HOST_TRVSIM" >/dev/null
cmake --build "$build"
export TRV_WINE_LOCALES=$PWD/$build/locales
wine_locales "$TRV_WINE_LOCALES"
ctest --test-dir "$build" --output-on-failure -j "$jobs"
check_ports
if [[ -n $qt ]]; then
    # The window and setup tests join this prefix, each on a display of its own, with Wine's X11 driver.
    "$wine" reg delete 'HKCU\Software\Wine\Drivers' /v Graphics /f >/dev/null
    "$wineserver" -k
    "$wineserver" -w
    export TRV_WINE_PREFIX=$WINEPREFIX
    tests/wine-gui.sh "$build"
    tests/wine-setup.sh "$build"
else
    echo "tests/wine.sh: the Windows window and setup tests were skipped: Qt for Windows is not built (or TRV_WINE_GUI=0);" \
        "scripts/windows-qt.sh builds it once into ~/.cache/trv2004 (about 11 minutes on a quiet 8-core machine)"
fi
