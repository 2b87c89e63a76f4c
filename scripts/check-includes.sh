#!/usr/bin/env bash
# Fails when a source file includes a header of a folder at its own layer or above it. Layers, lowest first:
#   base < settings < device < files, language, firmware, slots < app, cli
# (device sits above settings because its family table is a CSystemTable.) Folders of one rank do not include
# each other. bench/ sits above them all: a window's figures are the window's own. sim/ and uninstaller/ are programs of their own and include only
# themselves. The build links each layer's library only to the layers below it, so a climbing call also fails
# to link; this check also names a climbing include that calls nothing.
# Every form counts: "device/Serial.h", <device/Serial.h> and "../device/Serial.h".
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A rank=([base]=0 [settings]=1 [device]=2 [files]=3 [language]=3 [firmware]=3 [slots]=3 [app]=4 [cli]=4
    [bench]=5 [sim]=-1 [uninstaller]=-1)
status=0
while IFS=: read -r file line text; do
    from=${file%%/*}
    [[ $text =~ include[[:space:]]*[\<\"]([^\"\>]*) ]] || continue
    target=${BASH_REMATCH[1]}
    [[ $target == .* ]] && target=$(realpath -m --relative-to=. "$(dirname "$file")/$target")
    to=${target%%/*}
    [[ $target == */* && -n ${rank[$to]+x} && $to != "$from" ]] || continue
    if ((rank[$from] < 0 || rank[$to] < 0 || rank[$to] >= rank[$from])); then
        echo "$file:$line: $from/ may not include $to/: $text" >&2
        status=1
    fi
done < <(git grep -n -E '^\s*#\s*include\s*[<"]' -- base device settings files language firmware slots app cli sim \
    uninstaller bench)
exit $status
