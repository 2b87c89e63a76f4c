#!/usr/bin/env bash
# bench/d2xx_wine.sh [BUILD]: trvctl.exe's adapter (D2XX) channel under Wine against trvsim at 57600 baud, beside
# its COM port channel on the same line. A stand-in ftd2xx.dll (tests/wine/FtdiBridge.cpp) in the prefix's
# system folder passes the adapter's calls on to the simulator's COM port. Reads mod1 RUNS times (default 2)
# through each channel and prints each time and its ratio to the wire time of the bytes exchanged (10 bits a
# byte). BUILD is a MinGW build without Qt (default build-wine, as tests/wine.sh makes it); TRV_HOST_TRVSIM
# names trvsim (default build/bin/trvsim). A prefix of its own whose COM numbers lead nowhere but to trvsim.
set -Eeuo pipefail
trap 'echo "$0: line $LINENO: exit status $?" >&2' ERR
cd "$(dirname "$0")/.."
build=$(cd "${1:-build-wine}" && pwd)
trvsim=${TRV_HOST_TRVSIM:-$PWD/build/bin/trvsim}
runs=${RUNS:-2}
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
sim=""
trap '[[ -n $sim ]] && kill "$sim" 2>/dev/null; "$wineserver" -k >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
. tests/wine/ports.sh
. tests/wine/prefix.sh
start_prefix
"$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null
cp "$build/bin/bridge/ftd2xx.dll" "$WINEPREFIX/drive_c/windows/system32/"
"$wine" reg add 'HKLM\SOFTWARE\BRUMANTIS\TRV2004\Ports' /v COM7 /d '\\.\COM7' /f >/dev/null

link=$(free_com 7)
mkdir "$work/device"
"$trvsim" --state "$work/device" --link "$link" --baud 57600 --trace "$work/sim-trace" >"$work/sim.log" 2>&1 &
sim=$!
for _ in $(seq 100); do [[ -L $link ]] && break; sleep 0.05; done
check_ports

# wire_seconds: the time the bytes of the simulator's trace since the last call take on the line.
traced=0
wire_seconds() {
    local bytes
    bytes=$(sed -n 's/^[<>] //p' "$work/sim-trace" | tail -n +"$((traced + 1))" | wc -w)
    traced=$(grep -c '^[<>] ' "$work/sim-trace" || true)
    awk -v bytes="$bytes" 'BEGIN { printf "%.3f", bytes * 10 / 57600 }'
}

echo "channel  run  seconds  wire  ratio"
for channel in usb COM7; do
    for run in $(seq "$runs"); do
        wire_seconds >/dev/null
        started=$EPOCHREALTIME
        TRV_FTDI_BRIDGE=COM7 "$wine" "$build/bin/trvctl.exe" --port "$channel" read mod1 "Z:$work/mod1-$channel-$run.bin" \
            >"$work/trvctl.log" 2>&1 || { cat "$work/trvctl.log"; exit 1; }
        ended=$EPOCHREALTIME
        wire=$(wire_seconds)
        awk -v channel="$channel" -v run="$run" -v started="$started" -v ended="$ended" -v wire="$wire" \
            'BEGIN { s = ended - started; printf "%-7s  %3s  %7.2f  %5.2f  %.3f\n", channel, run, s, wire, s / wire }'
    done
done
for file in "$work"/mod1-*.bin; do cmp "$work/mod1-usb-1.bin" "$file"; done
