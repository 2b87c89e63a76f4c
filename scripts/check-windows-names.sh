#!/usr/bin/env bash
# Fails when a header below app/ and cli/ uses a name that the Windows headers define as a macro (REG_SZ,
# ERROR_*, MAX_PATH, MessageBox, ...), or min and max, which <windows.h> defines unless NOMINMAX is set: such a
# header would not build, or would quietly mean something else, once a Windows source includes it after
# <windows.h>. The macros are those of MinGW-w64's <windows.h>; comments do not count.
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo '#include <windows.h>' | x86_64-w64-mingw32-g++ -x c++ -E -dM - | awk '{ sub(/\(.*/, "", $2); print $2 }' |
    sort -u >"$work/macros"
printf '%s\n' min max >>"$work/macros"
sort -u -o "$work/macros" "$work/macros"

names() { g++ -fpreprocessed -dD -E -P -x c++ - 2>/dev/null | grep -v '^#' | grep -oE '\b[A-Za-z_][A-Za-z0-9_]*\b' |
    sort -u | comm -12 - "$work/macros" | tr '\n' ' '; }
headers=$(git ls-files -- 'base/*.h' 'settings/*.h' 'device/*.h' 'files/*.h' 'language/*.h' 'firmware/*.h' \
    'slots/*.h')
# All headers at once; one at a time only to name the culprits.
# shellcheck disable=SC2086
[[ -z $(cat $headers | names) ]] && exit 0
for header in $headers; do
    clashes=$(names <"$header")
    [[ -n $clashes ]] && echo "$header: names that <windows.h> defines as macros: $clashes" >&2
done
exit 1
