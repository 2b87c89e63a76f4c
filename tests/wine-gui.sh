#!/usr/bin/env bash
# tests/wine-gui.sh BUILD: the window for Windows under Wine, on a display with a window manager
# (tests/support/under-openbox.sh), from an installation made by BUILD's install rules, as the setup program
# installs it. In every language of the program, against trvsim on a COM port of a prefix of its own:
#  - window_flow.exe works the main window (link, inspection, mod1 read into a file byte for byte through the
#    file dialog, written into mod2, deleted), opens the language dialog, the about box, the firmware page and the
#    journal window, and takes pictures of the linked window, the file dialog, a message box, the progress
#    window and those four;
#  - TRV2004.exe itself starts, links on Ctrl+L, is pictured, and ends when its window is closed.
# The pictures go to BUILD/screenshots/. Run by tests/wine.sh once scripts/windows-qt.sh has built Qt, in its
# prefix (TRV_WINE_PREFIX); alone, in a prefix of its own.
set -Eeuo pipefail
trap 'echo "$0: line $LINENO: exit status $?" >&2' ERR
build=$(cd "$1" && pwd)
cd "$(dirname "$0")/.."
if [[ -z ${TRV_UNDER_OPENBOX:-} ]]; then
    exec tests/support/under-openbox.sh env TRV_UNDER_OPENBOX=1 "$0" "$build"
fi
trvsim=${TRV_HOST_TRVSIM:-$PWD/${TRV_WINE_BUILD_DIR:-build-wine}/host/bin/trvsim}
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
work=$(mktemp -d)
stage=$work/TRV2004
shots=$build/screenshots
export WINEPREFIX=${TRV_WINE_PREFIX:-$work/prefix} WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" QT_QPA_PLATFORM=windows
unset WINEPATH
. tests/wine/ports.sh
. tests/wine/locales.sh
. tests/wine/prefix.sh
locales=${TRV_WINE_LOCALES:-$build/locales}
wine_locales "$locales"
sims=()
cleanup() {
    for pid in "${sims[@]}"; do kill "$pid" 2>/dev/null || true; done
    "$wineserver" -k >/dev/null 2>&1 || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

cmake --install "$build" --prefix "$stage" >/dev/null
# The flow program uses Qt Test, which the installation does not need.
qt_dir=$(sed -n 's/^Qt6_DIR:PATH=//p' "$build/CMakeCache.txt")
cp "$build/bin/window_flow.exe" "$qt_dir/../../../bin/Qt6Test.dll" "$stage/"
# Language modules are named after the program that loads them.
for module in "$stage"/TRV2004.[A-Z][A-Z][A-Z]; do cp "$module" "$stage/window_flow.${module##*.}"; done
if [[ -n ${TRV_WINE_PREFIX:-} ]]; then join_prefix; else start_prefix; fi
rm -rf "$shots"
mkdir -p "$shots"

winpath() { echo "Z:${1//\//\\}"; }
# in_language PROGRAM ARGUMENTS...: PROGRAM under Wine on a Windows of the language of the loop below.
in_language() { LOCPATH=$locales LC_ALL=$locale "$wine" "$@"; }
status=0
# Each language as a workshop has it: Windows in that language, and the same language chosen in the program.
declare -A names=([ITA]=it_IT [ENU]=en_US [PTB]=pt_BR [CSY]=cs_CZ [ESN]=es_ES [DEU]=de_DE [FRA]=fr_FR)
for language in ${TRV_WINE_GUI_LANGUAGES:-ITA ENU PTB CSY ESN DEU FRA}; do
    locale=${names[$language]}.UTF-8
    state=$work/device-$language out=$work/files-$language
    mkdir -p "$state" "$out"
    link=$(free_com 5)
    "$trvsim" --state "$state" --link "$link" >"$work/sim-$language.log" 2>&1 &
    sims+=($!)
    for _ in $(seq 100); do [[ -L $link ]] && break; sleep 0.05; done
    "$wine" reg add 'HKLM\SOFTWARE\BRUMANTIS\TRV2004\Ports' /v COM1 /d '\\.\COM5' /f >/dev/null
    "$wine" reg add 'HKLM\SOFTWARE\BRUMANTIS\TRV2004\Path' /v Modificati /d "$(winpath "$out")" /f >/dev/null
    for program in TRV2004 window_flow; do
        "$wine" reg add 'HKCU\Software\Borland\Locales' /v "$(winpath "$stage/$program.exe")" /d "$language" /f \
            >/dev/null
    done

    echo "window flow in $language"
    if ! in_language "$stage/window_flow.exe" "$(winpath "$out")" "$(winpath "$state")" 2>&1 | tr -d '\r'; then
        status=1
    fi
    for picture in "$out"/*.png; do cp "$picture" "$shots/$language-$(basename "$picture")"; done

    # The program itself, as the setup's shortcut starts it.
    TRV2004_TRACE="$(winpath "$work/trace-$language.txt")" in_language "$stage/TRV2004.exe" >/dev/null 2>&1 &
    program=$!
    if window=$(timeout 60 xdotool search --sync --onlyvisible --class trv2004.exe | head -n 1) && [[ -n $window ]]; then
        xdotool windowactivate --sync "$window" key ctrl+l
        for _ in $(seq 100); do grep -q '^.* < ' "$work/trace-$language.txt" 2>/dev/null && break; sleep 0.1; done
        sleep 2
        import -window root "$shots/$language-TRV2004.png"
        if grep -q ' < ' "$work/trace-$language.txt" 2>/dev/null; then
            echo "ok: TRV2004.exe linked"
        else
            echo "FAILED: TRV2004.exe did not link"
            status=1
        fi
        # Closed as a user closes it, through the window manager; the program ends with its window.
        xdotool windowactivate --sync "$window" key alt+F4
        for _ in $(seq 50); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
        if kill -0 "$program" 2>/dev/null; then
            echo "FAILED: TRV2004.exe still runs 5 s after its window was closed"
            status=1
        else
            echo "ok: TRV2004.exe ended with its window"
        fi
    else
        echo "FAILED: TRV2004.exe showed no window"
        status=1
    fi
    kill "$program" 2>/dev/null || true
    kill "${sims[-1]}" 2>/dev/null || true
    wait "${sims[-1]}" 2>/dev/null || true
    block_com 5
done
check_ports
echo "pictures in $shots"
exit "$status"
