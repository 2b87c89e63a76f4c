#!/usr/bin/env bash
# Cross-builds core, trvctl.exe and the uninstaller with MinGW-w64 into build-wine/ and runs their tests under
# Wine, in one fresh prefix for the whole run. Wine links the machine's serial ports (/dev/ttyS*, ttyUSB*,
# ttyACM*) to COM numbers by itself; those links are removed before any test runs, so that the tests reach only
# the simulator's terminals. Needs no display.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TRV_WINE_BUILD_DIR:-build-wine}
jobs=$(nproc)

# trvsim runs on the build machine; Wine's COM ports lead to its terminals.
cmake -S . -B "$build/host" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRV_BUILD_GUI=OFF -DTRV_BUILD_TESTS=OFF >/dev/null
cmake --build "$build/host" --target trvsim

wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
WINEPREFIX=$(mktemp -d)
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap '"$wineserver" -k >/dev/null 2>&1 || true; rm -rf "$WINEPREFIX"' EXIT
# One server for the whole run: the port links below stay as they are left, as long as it runs.
"$wineserver" -p 2>/dev/null
"$wine" wineboot --init >/dev/null 2>&1
# Without a display the desktop window would take seconds to give up on X; Wine's null driver makes it at once.
"$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null
# COM1-COM255 name no device, should the server start again; then the machine's ports are unlinked.
{
    echo REGEDIT4
    echo
    echo '[HKEY_LOCAL_MACHINE\Software\Wine\Ports]'
    for n in $(seq 255); do echo "\"COM$n\"=\"\""; done
} >"$WINEPREFIX/ports.reg"
"$wine" regedit /S 'Z:'"$WINEPREFIX"'/ports.reg' 2>/dev/null
find "$WINEPREFIX/dosdevices" -maxdepth 1 \( -name 'com*' -o -name 'lpt*' \) -delete

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRV_BUILD_GUI=OFF -DTRV_WERROR=ON \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" -DTRV_HOST_TRVSIM="$PWD/$build/host/bin/trvsim" >/dev/null
cmake --build "$build"
# A trvctl flow once failed here with no output on a heavily loaded machine and never again in repeated runs;
# a failure is run a second time so that such a flake does not hide the rest, and its output stays in the log.
ctest --test-dir "$build" --output-on-failure -j "$jobs" --repeat until-pass:2
