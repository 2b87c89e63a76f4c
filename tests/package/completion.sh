#!/usr/bin/env bash
# The bash completion of trvctl as bash runs it: commands, options, slots, and for --port the ports of the port
# map and the stable names under /dev/serial/by-id, with --port PORT and --port=PORT alike.
set -euo pipefail
source /usr/share/bash-completion/bash_completion
source "$(dirname "$0")/../../resources/completion/trvctl"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work
mkdir -p "$work/BRUMANTIS"
printf 'REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004\\Ports]\r\n"COM3"="/dev/ttyUSB0"\r\n"COM12"="/dev/null"\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004\\Device]\r\n"COM9"="not a port"\r\n' \
    >"$work/BRUMANTIS/HKEY_LOCAL_MACHINE.reg"

# complete LINE EXPECTED: the words offered for the last word of LINE, sorted, must be EXPECTED.
complete_line() {
    COMP_LINE=$1
    COMP_POINT=${#COMP_LINE}
    read -r -a COMP_WORDS <<<"$COMP_LINE"
    [[ $COMP_LINE == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _trvctl trvctl "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ')
    [[ $got == "$2 " ]] || { echo "'$1': offered '$got', expected '$2 '"; exit 1; }
}

ids=""
[[ -d /dev/serial/by-id ]] && ids=" $(compgen -G "/dev/serial/by-id/*" | sort | tr '\n' ' ')"
complete_line "trvctl --port " "COM12 COM3 usb${ids% }"
complete_line "trvctl --port=CO" "COM12 COM3"
complete_line "trvctl --port C" "COM12 COM3"
complete_line "trvctl ver" "verify verify-backup"
complete_line "trvctl wait --t" "--timeout --trace"
complete_line "trvctl read " "mod1 mod2 mod3 ori"
complete_line "trvctl delete m" "mod1 mod2 mod3"
complete_line "trvctl ports --p" "--port --probe"
complete_line "trvctl write mod1 x --d" "--description"
echo "completion checks passed"
