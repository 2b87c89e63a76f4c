#!/usr/bin/env bash
# Builds, then starts TRV2004 against trvsim, the simulated Trevalion, on a pseudo-terminal. Settings live under
# build/run/ (XDG_CONFIG_HOME), never in the user's own; the port map there names COM1 only, the simulator's
# terminal. The simulated device keeps its slots in build/run/device/ from one run to the next.
# Without a display ($DISPLAY and $WAYLAND_DISPLAY unset) the program runs under Xvfb instead: it links and saves
# a screenshot of the linked main window, whose path is printed.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh

bin=$PWD/build/bin
run=$PWD/build/run
mkdir -p "$run/device"
export XDG_CONFIG_HOME=$run/config

coproc SIM { exec "$bin/trvsim" --state "$run/device" 2>"$run/trvsim.log"; }
sim_pid=$SIM_PID
trap 'kill "$sim_pid" 2>/dev/null || true; wait "$sim_pid" 2>/dev/null || true' EXIT
trap 'exit 1' INT TERM HUP
if ! read -r -t 10 tty <&"${SIM[0]}" || [[ -z $tty ]]; then
    echo "run.sh: trvsim did not start (see $run/trvsim.log)" >&2
    exit 1
fi
scripts/set-port.sh "$XDG_CONFIG_HOME/BRUMANTIS/HKEY_LOCAL_MACHINE.reg" COM1 "$tty"
echo "Simulated Trevalion on $tty (COM1); settings in $XDG_CONFIG_HOME"

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    shot=$run/screenshot.png
    rm -f "$shot"
    echo "No display: running under Xvfb"
    if ! xvfb-run -a -s "-screen 0 1280x1024x24" "$bin/trvshot" "$shot"; then
        echo "run.sh: the main window did not link (simulator log: $run/trvsim.log)" >&2
        [[ -f $shot ]] && echo "Screenshot: $shot"
        exit 1
    fi
    echo "Screenshot of the linked main window: $shot"
else
    "$bin/TRV2004" "$@"
fi
