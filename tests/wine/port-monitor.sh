#!/usr/bin/env bash
# port-monitor.sh TRVSIM PROGRAM: runs the port monitor's test under Wine while COM44 is linked to a simulated
# device's terminal and unlinked again, each step once the test says it is watching.
set -euo pipefail
: "${WINEPREFIX:?run from tests/wine.sh}"
trvsim=$1 program=$2
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
work=$(mktemp -d)
link="$WINEPREFIX/dosdevices/com44"
sim="" test=""
trap 'kill $sim $test 2>/dev/null || true; wait 2>/dev/null || true; rm -f "$link"; rm -rf "$work"' EXIT
appears() { for _ in $(seq 300); do [[ -e $1 ]] && return 0; sleep 0.05; done; return 1; }

TRV_MONITOR_READY="Z:$work/ready" TRV_MONITOR_ADDED="Z:$work/added" "$wine" "$program" \
    --gtest_filter='Win32PortMonitor.*' &
test=$!
appears "$work/ready"
"$trvsim" --state "$work/state" --link "$link" >"$work/sim.out" 2>&1 &
sim=$!
appears "$work/added" || true
kill "$sim"
wait "$sim" || true
sim=""
rm -f "$link"
wait "$test"
