#!/usr/bin/env bash
# with-sim.sh TRVSIM COMNUMBER [TRVSIM OPTIONS...] -- COMMAND...: runs COMMAND under Wine with a simulated device on
# Wine's COM<number>, named to it in TRV_SIM_PORT.
set -euo pipefail
: "${WINEPREFIX:?run from tests/wine.sh}"
trvsim=$1 number=$2
shift 2
options=()
while [[ $1 != -- ]]; do options+=("$1"); shift; done
shift
. "$(dirname "$0")/ports.sh"
link=$(free_com "$number")
state=$(mktemp -d)
"$trvsim" --state "$state" --link "$link" "${options[@]}" >"$state.out" 2>&1 &
sim=$!
trap 'kill $sim 2>/dev/null || true; wait 2>/dev/null || true; block_com "$number"; rm -rf "$state" "$state.out"' EXIT
for _ in $(seq 100); do [[ -L "$link" ]] && break; sleep 0.05; done
TRV_SIM_PORT="\\\\.\\COM$number" "$@"
