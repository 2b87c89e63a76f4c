#!/usr/bin/env bash
# tests/wine-setup.sh BUILD: the setup program of BUILD (scripts/package-windows.sh) under Wine, on a display
# with a window manager, in the prefix of tests/wine.sh (TRV_WINE_PREFIX) or alone in one of its own; its COM and
# LPT numbers lead nowhere:
#  - a silent install into Program Files: the programs, the uninstall script, the "Apps & features" entry and the
#    Start-menu group are there, and the installed TRV2004.exe starts (pictured);
#  - an upgrade in place keeps the user's settings;
#  - the project's uninstaller.exe, answered as a user answers it, removes all that was installed and keeps an
#    unrelated file, registry key and interface-language choice.
# Run by tests/wine.sh once scripts/windows-qt.sh has built Qt.
set -Eeuo pipefail
trap 'echo "$0: line $LINENO: exit status $?" >&2' ERR
build=$(cd "$1" && pwd)
cd "$(dirname "$0")/.."
if [[ -z ${TRV_UNDER_OPENBOX:-} ]]; then
    exec tests/support/under-openbox.sh env TRV_UNDER_OPENBOX=1 "$0" "$build"
fi
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
work=$(mktemp -d)
export WINEPREFIX=${TRV_WINE_PREFIX:-$work/prefix} WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH
. tests/wine/ports.sh
. tests/wine/prefix.sh
cleanup() {
    "$wineserver" -k >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

started=$SECONDS
setup=$(scripts/package-windows.sh "$build")
echo "setup program: $(basename "$setup"), $(($(stat -c %s "$setup") / 1024)) KiB, made in $((SECONDS - started)) s"

if [[ -n ${TRV_WINE_PREFIX:-} ]]; then join_prefix; else start_prefix; fi

status=0
check() { # check WHAT COMMAND...
    local what=$1
    shift
    if "$@" >/dev/null 2>&1; then echo "ok: $what"; else echo "FAILED: $what"; status=1; fi
}
has_key() { # has_key KEY [VALUE]
    if (($# == 2)); then "$wine" reg query "$1" /v "$2"; else "$wine" reg query "$1"; fi
}
no_key() { ! has_key "$@"; }

folder=$WINEPREFIX/drive_c/Program\ Files/TRV2004
group=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/TRV2004
product='HKLM\SOFTWARE\BRUMANTIS\TRV2004'
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\TRV2004'
locales='HKCU\Software\Borland\Locales'
program='C:\Program Files\TRV2004\TRV2004.exe'

# What is not the installation's and must stay: a file and a key beside it, another program's language choice.
mkdir -p "$WINEPREFIX/drive_c/Program Files/Other"
echo keep >"$WINEPREFIX/drive_c/Program Files/Other/keep.txt"
"$wine" reg add 'HKLM\SOFTWARE\BRUMANTIS\Other' /v Keep /d yes /f >/dev/null
"$wine" reg add "$locales" /v 'C:\Other\Other.exe' /d DEU /f >/dev/null

"$wine" "$setup" /S '/D=C:\Program Files\TRV2004'
check "the programs are installed" test -f "$folder/TRV2004.exe" -a -f "$folder/trvctl.exe" -a -f "$folder/uninstaller.exe" \
    -a -f "$folder/platforms/qwindows.dll" -a -f "$folder/Qt6Widgets.dll" -a -f "$folder/TRV2004.DEU"
check "the uninstall script is written" test -s "$folder/uninstaller.dat"
check "the Apps & features entry" has_key "$uninstall" UninstallString
check "the Start-menu group" test -f "$group/TRV2004.lnk"

# The installed program starts as its shortcut starts it; a choice of language and a port map are the user's.
"$wine" reg add "$locales" /v "$program" /d ITA /f >/dev/null
"$wine" reg add "$product\\Device" /v AccessCode /t REG_DWORD /d 4321 /f >/dev/null
(cd "$folder" && "$wine" TRV2004.exe >/dev/null 2>&1) &
started=$!
if window=$(timeout 60 xdotool search --sync --onlyvisible --class trv2004.exe | head -n 1) && [[ -n $window ]]; then
    sleep 2
    mkdir -p "$build/screenshots"
    import -window root "$build/screenshots/installed-TRV2004.png"
    echo "ok: the installed TRV2004.exe starts"
    # Closed as a user closes it, through the window manager; the program ends with its window, before the
    # upgrade and the uninstaller would find it running.
    xdotool windowactivate --sync "$window" key alt+F4
    for _ in $(seq 50); do kill -0 "$started" 2>/dev/null || break; sleep 0.1; done
    check "the installed TRV2004.exe ends with its window" eval '! kill -0 "$started"'
else
    echo "FAILED: the installed TRV2004.exe showed no window"
    status=1
fi
kill "$started" 2>/dev/null || true
wait "$started" 2>/dev/null || true

"$wine" "$setup" /S '/D=C:\Program Files\TRV2004'
check "an upgrade keeps the access code" eval '"$wine" reg query "$product\\Device" /v AccessCode | grep -q 0x10e1'
check "an upgrade keeps the language choice" has_key "$locales" "$program"
check "an upgrade leaves the programs" test -f "$folder/TRV2004.exe"

# The uninstaller asks, removes, says it is done, and removes itself and the folder once it has ended.
"$wine" "$folder/uninstaller.exe" >/dev/null 2>&1 &
started=$!
for question in 1 2; do
    if box=$(timeout 30 xdotool search --sync --onlyvisible --name 'Disinstallazione di TRV2004' | head -n 1); then
        [[ $question == 1 ]] && import -window root "$build/screenshots/uninstaller.png"
        xdotool windowactivate "$box"
        sleep 0.5
        xdotool key Return
        sleep 1
    else
        echo "FAILED: the uninstaller's box $question did not come"
        status=1
    fi
done
for _ in $(seq 100); do kill -0 "$started" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$started" 2>/dev/null; then
    import -window root "$build/screenshots/uninstaller-left.png"
    echo "FAILED: the uninstaller did not end (screenshots/uninstaller-left.png)"
    status=1
fi
for _ in $(seq 100); do [[ -e $folder ]] || break; sleep 0.2; done
check "the installation folder is gone" test ! -e "$folder"
check "the Start-menu group is gone" test ! -e "$group"
check "the Apps & features entry is gone" no_key "$uninstall"
check "the settings are gone" no_key "$product"
check "the language choice is gone" no_key "$locales" "$program"
check "an unrelated file stays" test -f "$WINEPREFIX/drive_c/Program Files/Other/keep.txt"
check "an unrelated key stays" has_key 'HKLM\SOFTWARE\BRUMANTIS\Other' Keep
check "another program's language stays" has_key "$locales" 'C:\Other\Other.exe'
check_ports
exit "$status"
