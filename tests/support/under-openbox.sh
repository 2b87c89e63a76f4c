#!/usr/bin/env bash
# Runs a command on a display of its own, as a user's desktop has it: Xvfb with the openbox window manager.
# Usage: under-openbox.sh COMMAND [ARGUMENT...]; the command's exit status is the script's.
set -euo pipefail

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number, so parallel tests never meet on one display. It
# never resets: a reset when the last client leaves (an xprop below) drops a client still in its handshake,
# which on a loaded machine was openbox ("Failed to open the display").
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || { cat "$work/xvfb.log" >&2; echo "under-openbox: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
openbox --sm-disable 2>"$work/openbox.log" &
pids=("$!" "${pids[@]}")
# The window manager is ready once it names its check window on the root.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q '# 0x' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q '# 0x' ||
    { cat "$work/openbox.log" "$work/xvfb.log" >&2; echo "under-openbox: openbox did not start on $DISPLAY" >&2; exit 1; }

QT_QPA_PLATFORM=xcb "$@"
