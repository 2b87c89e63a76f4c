# Sourced by the Wine test scripts: COM and LPT devices of a Wine prefix that lead nowhere but to the simulator.
#
# Wine's mount manager links every /dev/ttyS*, ttyUSB*, ttyACM* and /dev/lp* of the machine to a COM or LPT number
# each time its server starts. It replaces a link but cannot replace a folder, so every number is an empty folder
# before the first Wine process runs; a test swaps one folder for the simulator's link and back.

# prefix_without_ports PREFIX: the dosdevices folder of a prefix not yet started, with the drives Wine would make.
prefix_without_ports() {
    local devices=$1/dosdevices n
    mkdir -p "$devices" "$1/drive_c"
    ln -sfn ../drive_c "$devices/c:"
    ln -sfn / "$devices/z:"
    for n in $(seq 256); do mkdir -p "$devices/com$n" "$devices/lpt$n"; done
}

# free_com N: the dosdevices path of COM<n>, cleared for a link.
free_com() {
    local path="$WINEPREFIX/dosdevices/com$1"
    rmdir "$path" 2>/dev/null || true
    echo "$path"
}

# block_com N: COM<n> leads nowhere again.
block_com() {
    local path="$WINEPREFIX/dosdevices/com$1"
    rm -f "$path"
    mkdir -p "$path"
}

# check_ports: fails naming every COM or LPT device of the prefix that leads anywhere but to a pseudo-terminal
# (the simulator's terminals are /dev/pts/N; a real port never is).
check_ports() {
    local entry target bad=0
    for entry in "$WINEPREFIX"/dosdevices/*; do
        case ${entry##*/} in
        [Cc][Oo][Mm][0-9]* | [Ll][Pp][Tt][0-9]*) ;;
        *) continue ;;
        esac
        [[ -d $entry && ! -L $entry ]] && continue
        target=$(readlink -f "$entry" || true)
        [[ -L $entry && $target == /dev/pts/[0-9]* ]] && continue
        echo "Wine's ${entry##*/} leads to ${target:-$(readlink "$entry")}, not to a simulator" >&2
        bad=1
    done
    return "$bad"
}
