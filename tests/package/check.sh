#!/usr/bin/env bash
# Builds the Debian package and checks it: the version of the build against the changelog and the metainfo,
# lintian (no error, no warning, no missing hardening), hardening-check, the manual pages, the AppStream
# metainfo and the desktop entry, then the programs of the package unpacked into a temporary root: trvctl in English and German from the package's own language modules, and
# trvctl identity against the package's own trvsim. With TRV_REPRODUCIBLE=1 two more builds from scratch in
# two other folders must give the same bytes. Installs, runs as root and purges it for real with dpkg only in CI
# (CI=true).
set -euo pipefail
cd "$(dirname "$0")/../.."

package=$(scripts/package.sh)
echo "package: $package ($(stat -c %s "$package") bytes)"

version=$(dpkg-deb -f "$package" Version)
[[ $(dpkg-parsechangelog -l resources/debian/changelog -SVersion) == "$version" ]] ||
    { echo "the changelog's version is not the build's $version"; exit 1; }
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' resources/desktop/example.brumantis.TRV2004.metainfo.xml |
    head -n 1)
[[ $release == "$version" ]] || { echo "the metainfo's newest release $release is not the build's $version"; exit 1; }

report=$(lintian -I --pedantic --fail-on error,warning "$package" 2>&1) ||
    { echo "$report"; echo "lintian reports an error or a warning"; exit 1; }
echo "lintian: ${report:-no tags}"
if grep -q "hardening-" <<<"$report"; then
    echo "lintian finds programs without Debian's hardening"
    exit 1
fi
appstreamcli validate --no-net resources/desktop/example.brumantis.TRV2004.metainfo.xml
desktop-file-validate resources/desktop/example.brumantis.TRV2004.desktop
bash -n resources/completion/trvctl

work=$(mktemp -d)
sim=""
cleanup() {
    [[ -n $sim ]] && kill "$sim" 2>/dev/null && wait "$sim" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
dpkg-deb -x "$package" "$work/root"
# Stack protector, checked libc calls, read-only relocations bound at start, PIE. Control-flow protection is
# not asked: Debian 12's own start files lack it, so no program linked here carries it.
hardening-check --quiet --nocfprotection "$work/root/usr/lib/trv2004/"{TRV2004,trvctl,trvsim} ||
    { echo "hardening-check finds programs without Debian's hardening"; exit 1; }

# Every page renders without a warning of man or groff.
for page in "$work"/root/usr/share/man/man1/*.1.gz; do
    warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [[ -z $warnings ]] || { echo "$page: $warnings"; exit 1; }
done

export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
# expect_line PATTERN COMMAND...: a line of what COMMAND prints matches PATTERN (the whole output is read, so
# that the command never meets a closed pipe).
expect_line() {
    local out
    out=$("${@:2}")
    grep -q -- "$1" <<<"$out" || { echo "'${*:2}' printed no line like '$1':"; echo "$out"; exit 1; }
}
usr=$work/root/usr
expect_line "^Usage: trvctl" env LC_ALL=C "$usr/bin/trvctl" --help
expect_line "^Aufruf: trvctl" env LC_ALL=de_DE.UTF-8 "$usr/bin/trvctl" --help
expect_line "^Usage: trvctl .* identity" env LC_ALL=C "$usr/bin/trvctl" identity --help
for program in TRV2004 trvctl trvsim; do
    expect_line " $version$" "$usr/bin/$program" --version
done
expect_line "^Usage: TRV2004" env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=en_US.UTF-8 "$usr/bin/TRV2004" --help

# The simulator's first line is its terminal; --link gives it a name known in advance.
"$work/root/usr/bin/trvsim" --link "$work/tty" --idle-exit 30 >"$work/sim.out" 2>&1 &
sim=$!
for _ in $(seq 50); do [[ -e $work/tty ]] && break; sleep 0.1; done
"$work/root/usr/bin/trvctl" --port "$work/tty" --trace "$work/trace" identity | tee "$work/identity"
grep -q "^firmware     S01.05" "$work/identity"
grep -q "> 01 01 02" "$work/trace"
# The firmware files of /usr/share/trv2004/TRV are the package's.
test -f "$work/root/usr/share/trv2004/TRV/F014_210.FMW"

if [[ ${TRV_REPRODUCIBLE:-} == 1 ]]; then
    # Two builds from scratch in two folders; the one above may hold objects of the compiler cache.
    rm -rf "${TRV_BUILD_DIR:-build}"-again "${TRV_BUILD_DIR:-build}"-again2
    once=$(TRV_BUILD_DIR=${TRV_BUILD_DIR:-build}-again scripts/package.sh)
    again=$(TRV_BUILD_DIR=${TRV_BUILD_DIR:-build}-again2 scripts/package.sh)
    first=$(sha256sum <"$once") second=$(sha256sum <"$again")
    [[ $first == "$second" ]] || { echo "two builds differ: $once $again"; exit 1; }
    echo "reproducible: $first"
fi

if [[ ${CI:-} == true ]]; then
    dpkg -i "$package"
    trvctl --help >/dev/null
    test -f /usr/share/man/man1/trvctl.1.gz
    test -L /usr/bin/TRV2004
    # Run as root, the window keeps its tables in root's data folder and writes nothing into the installation.
    dpkg -L trv2004 | sort >"$work/listed"
    (
        export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/data
        # A port map of one path that leads nowhere: without one, the window would probe the machine's ports.
        mkdir -p "$XDG_CONFIG_HOME/BRUMANTIS"
        printf 'REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004\\Ports]\n"COM1"="%s"\n' \
            "$work/no-port" >"$XDG_CONFIG_HOME/BRUMANTIS/HKEY_LOCAL_MACHINE.reg"
        QT_QPA_PLATFORM=offscreen timeout -s TERM 5 TRV2004 >/dev/null 2>&1 || true
    )
    written=$(find /usr/lib/trv2004 /usr/share/trv2004 | sort | comm -13 "$work/listed" -)
    [[ -z $written ]] || { echo "the window wrote into the installation: $written"; exit 1; }
    dpkg --purge trv2004
    ! test -e /usr/bin/trvctl
    for path in /usr/lib/trv2004 /usr/share/trv2004 /usr/share/doc/trv2004; do
        ! test -e "$path" || { echo "$path is left after purge"; exit 1; }
    done
fi
echo "package checks passed"
