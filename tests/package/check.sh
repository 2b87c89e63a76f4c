#!/usr/bin/env bash
# Builds the Debian package and checks it: lintian (no error, no missing hardening), hardening-check, the
# AppStream metainfo and the desktop entry,
# then the programs of the package unpacked into a temporary root: trvctl --help, and trvctl identity against
# the package's own trvsim. Installs and removes it for real with dpkg only in CI (CI=true).
set -euo pipefail
cd "$(dirname "$0")/../.."

package=$(scripts/package.sh)
echo "package: $package ($(stat -c %s "$package") bytes)"
report=$(lintian --fail-on error "$package" 2>&1) || { echo "$report"; echo "lintian reports an error"; exit 1; }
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
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
"$work/root/usr/bin/trvctl" --help | grep -q "^Usage: trvctl"
"$work/root/usr/bin/trvctl" identity --help | grep -q "^Usage: trvctl .* identity"

# The simulator's first line is its terminal; --link gives it a name known in advance.
"$work/root/usr/bin/trvsim" --link "$work/tty" --idle-exit 30 >"$work/sim.out" 2>&1 &
sim=$!
for _ in $(seq 50); do [[ -e $work/tty ]] && break; sleep 0.1; done
"$work/root/usr/bin/trvctl" --port "$work/tty" --trace "$work/trace" identity | tee "$work/identity"
grep -q "^firmware     S01.05" "$work/identity"
grep -q "> 01 01 02" "$work/trace"

if [[ ${CI:-} == true ]]; then
    dpkg -i "$package"
    trvctl --help >/dev/null
    test -f /usr/share/man/man1/trvctl.1.gz
    test -L /usr/bin/TRV2004
    dpkg -r trv2004
    ! test -e /usr/bin/trvctl
fi
echo "package checks passed"
