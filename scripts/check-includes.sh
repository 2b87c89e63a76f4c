#!/usr/bin/env bash
# Fails when a source file includes a header of a folder at its own layer or above it. Layers, lowest first:
#   base < settings < device < files, language, firmware < slots < app, cli
# (device sits above settings because its family table is a CSystemTable; the slot flows write files.)
# sim/ and uninstaller/ are programs of their own and include only themselves.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A rank=([base]=0 [settings]=1 [device]=2 [files]=3 [language]=3 [firmware]=3 [slots]=4 [app]=5 [cli]=5)
status=0
while IFS=: read -r file line text; do
    from=${file%%/*}
    to=$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([a-z0-9_]*\)\/.*/\1/p' <<<"$text")
    [[ -z $to || $to == "$from" ]] && continue
    if [[ $from == sim || $from == uninstaller ]]; then
        ok=$([[ -z ${rank[$to]+x} ]] && echo 1 || echo 0)
    else
        ok=$([[ -n ${rank[$to]+x} && ${rank[$to]} -lt ${rank[$from]} ]] && echo 1 || echo 0)
    fi
    if [[ $ok == 0 ]]; then
        echo "$file:$line: $from/ may not include $to/: $text" >&2
        status=1
    fi
done < <(git grep -n -E '^\s*#\s*include\s*"' -- base device settings files language firmware slots app cli sim uninstaller)
exit $status
