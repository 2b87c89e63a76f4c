#!/usr/bin/env bash
# Makes the port map of a machine hive name one port: set-port.sh HIVE COMn DEVICE-PATH. The hive's other keys
# stay as they are; a missing hive is created.
set -euo pipefail
[[ $# -eq 3 ]] || { echo "usage: $0 HIVE COMn DEVICE-PATH" >&2; exit 2; }
hive=$1
mkdir -p "$(dirname "$hive")"
[[ -s $hive ]] || printf 'REGEDIT4\n\n' >"$hive"
tmp=$(mktemp "$hive.XXXXXX")
trap 'rm -f "$tmp"' EXIT
# Values come through the environment: awk would read backslashes in -v values as escapes.
KEY='HKEY_LOCAL_MACHINE\SOFTWARE\BRUMANTIS\TRV2004\Ports' PORT=$2 DEVICE=$3 awk '
    function quote(text) { gsub(/\\/, "&&", text); gsub(/"/, "\\\"", text); return "\"" text "\"" }
    BEGIN { key = "[" ENVIRON["KEY"] "]" }
    {
        line = $0; sub(/\r$/, "", line); gsub(/^[ \t]+|[ \t]+$/, "", line)
        if (line ~ /^\[/) skip = tolower(line) == tolower(key)
        if (!skip) print
    }
    END { print key; print quote(ENVIRON["PORT"]) "=" quote(ENVIRON["DEVICE"]); print "" }
' "$hive" >"$tmp"
mv "$tmp" "$hive"
