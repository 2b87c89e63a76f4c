#!/usr/bin/env bash
# One flow of trvctl.exe under Wine against trvsim: trvctl-flows.sh FLOW TRVCTL_EXE TRVSIM. The simulator's
# terminal becomes a COM port of the Wine prefix (a link in dosdevices), and the program's port map in the
# prefix's registry names only such ports, so no real port is ever reached. Run one at a time: the port map
# is the prefix's.
set -euo pipefail
flow=$1 trvctl=$2 trvsim=$3
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
: "${WINEPREFIX:?run from tests/wine.sh}"
. "$(dirname "$0")/ports.sh"
work=$(mktemp -d)
sims=()
ports=()
cleanup() {
    for pid in "${sims[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    for number in "${ports[@]}"; do block_com "$number"; done
    rm -rf "$work"
}
trap cleanup EXIT

# start_sim COMNUMBER ARGS...: a simulated device on Wine's COM<number>.
start_sim() {
    local number=$1 link
    link=$(free_com "$1")
    shift
    mkdir -p "$work/state$number"
    "$trvsim" --state "$work/state$number" --link "$link" "$@" >"$work/sim$number.out" 2>&1 &
    sims+=($!)
    ports+=("$number")
    for _ in $(seq 100); do [[ -L "$link" ]] && return; sleep 0.05; done
    echo "trvsim did not start"; cat "$work/sim$number.out"; exit 1
}

# map_ports N...: the program's port map names COM<n> of Wine for each n, as the program's COM<n>.
map_ports() {
    "$wine" reg delete 'HKLM\SOFTWARE\BRUMANTIS\TRV2004\Ports' /f >/dev/null 2>&1 || true
    for n in "$@"; do
        "$wine" reg add 'HKLM\SOFTWARE\BRUMANTIS\TRV2004\Ports' /v "COM$n" /d "\\\\.\\COM$n" /f >/dev/null
    done
}

# On failure the output ends with the exit status, so that a run that printed nothing still says something.
# trvctl.exe on Qt speaks the language of Windows; the texts expected are the built-in Italian ones, so Windows
# is Italian (tests/wine/locales.sh).
run() {
    local status
    LOCPATH=${TRV_WINE_LOCALES:?run from tests/wine.sh} LC_ALL=it_IT.UTF-8 "$wine" "$trvctl" "$@" 2>&1 | tr -d '\r'
    status=${PIPESTATUS[0]}
    ((status == 0)) || echo "(exit status $status)"
    return "$status"
}
fail() { echo "FAILED: $*"; exit 1; }
expect() { # expect TEXT OUTPUT
    grep -qF -- "$1" <<<"$2" || fail "expected '$1' in:"$'\n'"$2"
}

case $flow in
identity)
    start_sim 21; map_ports 21
    out=$(run --port COM21 identity) || fail "$out"
    expect "hardware     H01.00" "$out"
    expect "port         COM21" "$out"
    ;;
status)
    start_sim 22; map_ports 22
    out=$(run --port COM22 status) || fail "$out"
    expect "mod1  Presente" "$out"
    expect "mod2  Assente" "$out"
    ;;
read_write_verify)
    # Non-ASCII file names: UTF-8 inside, wide at the system's calls, the same name on disk.
    start_sim 23; map_ports 23
    out=$(run --port COM23 read mod1 "Z:$work/città-€.bin") || fail "$out"
    [[ -s "$work/città-€.bin" ]] || fail "no file città-€.bin: $(ls "$work")"
    out=$(run --port COM23 --yes write mod2 "Z:$work/città-€.bin" --description copia --verify) || fail "$out"
    out=$(run --port COM23 read mod2 "Z:$work/copia.bin") || fail "$out"
    cmp "$work/città-€.bin" "$work/copia.bin" || fail "mod2 differs from what was written"
    ;;
help)
    # Windows' own terms: the registry, COM names; no Linux paths or variables.
    out=$(run --help) || fail "$out"
    expect "HKEY_LOCAL_MACHINE\SOFTWARE\BRUMANTIS\TRV2004" "$out"
    if grep -qE "XDG_CONFIG_HOME|/dev/tty|LC_ALL" <<<"$out"; then fail "Linux terms in the help:"$'\n'"$out"; fi
    ;;
ports)
    # Wine has no FTDI driver; the stand-in ftd2xx.dll beside trvctl.exe is not it.
    start_sim 31; map_ports 31
    out=$(run ports) || fail "$out"
    expect "COM31" "$out"
    expect "(ftd2xx.dll)" "$out"
    ;;
delete)
    start_sim 24; map_ports 24
    out=$(run --port COM24 --yes delete mod1) || fail "$out"
    out=$(run --port COM24 status) || fail "$out"
    expect "mod1  Assente" "$out"
    ;;
language)
    start_sim 25; map_ports 25
    out=$(run --port COM25 --yes language 2) || fail "$out"
    out=$(run --port COM25 identity) || fail "$out"
    expect "* 2  DEUTSCH" "$out"
    ;;
discovery)
    # The lowest mapped port that answers wins; a silent one before it is passed over.
    start_sim 26 --fault '*:noreply'
    start_sim 27
    map_ports 26 27
    out=$(run identity) || fail "$out"
    expect "port         COM27" "$out"
    ;;
silent_port)
    start_sim 28 --fault '*:noreply'; map_ports 28
    if out=$(run --port COM28 identity); then fail "a silent port answered: $out"; fi
    expect "Timeout" "$out"
    ;;
late_reply)
    # A block reply that comes after its timeout is never taken for the answer to a later request: the read
    # delivers the device's exact bytes or fails, leaving no file.
    start_sim 29 --fault 'ReadBlock#3:delay=1500'; map_ports 29
    start_sim 30; map_ports 29 30
    if run --port COM29 read mod1 "Z:$work/late.bin" >"$work/late.out"; then
        run --port COM30 read mod1 "Z:$work/clean.bin" >/dev/null || fail "the clean read failed"
        cmp "$work/late.bin" "$work/clean.bin" || fail "the late reply corrupted the image"
    else
        [[ ! -e "$work/late.bin" ]] || fail "a failed read left a file"
    fi
    ;;
wait)
    # Nothing answers within the time: status 1. A device on a mapped port: its port.
    map_ports 32
    if out=$(run wait --timeout 1); then fail "a device that is not there was found: $out"; fi
    expect "Dispositivo non collegato" "$out"
    start_sim 32
    out=$(run wait --timeout 10) || fail "$out"
    expect "COM32" "$out"
    ;;
*)
    echo "unknown flow $flow"; exit 2
    ;;
esac
echo "$flow: passed"
