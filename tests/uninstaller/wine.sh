#!/usr/bin/env bash
# Cross-builds the Windows uninstaller with MinGW-w64 and runs its flows under Wine, in a fresh prefix in a
# temporary folder. Needs no display: the flows answer the message boxes themselves.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${TRV_WINE_BUILD_DIR:-build-wine}
cmake -S tests/uninstaller/wine -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRV_WERROR=ON \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/uninstaller/cmake/mingw-w64-x86_64.cmake" >/dev/null
cmake --build "$build"

wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
WINEPREFIX=$(mktemp -d)
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
"$wineserver" -p
"$wine" wineboot --init >/dev/null 2>&1
# Without a display the desktop window would take seconds to give up on X; Wine's null driver makes it at once.
"$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null
ctest --test-dir "$build" --output-on-failure
