#!/usr/bin/env bash
# System calls of the program's thread for a 128 KiB download from trvsim (1024 data replies of 128 bytes),
# with trvsim answering at once and at 57600 baud: strace counts the benchmark's main thread, less what the
# same program costs when it runs no benchmark. Usage: bench/download_syscalls.sh [BIN-FOLDER]
set -euo pipefail
bin=${1:-$(dirname "$0")/../build/bin}
command -v strace >/dev/null || { echo "download_syscalls.sh: strace is not installed" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

calls() { # calls FILE: the total of strace's summary
    awk '$NF == "total" { print $4 }' "$1"
}
strace -c -o "$work/empty" "$bin/device_bench" --benchmark_filter='^none$' >/dev/null 2>&1 || true
empty=$(calls "$work/empty")
# count NAME DOWNLOADS: the benchmark Download128KiB/NAME runs DOWNLOADS downloads.
count() {
    strace -c -o "$work/$1" "$bin/device_bench" --benchmark_filter="^Download128KiB/$1/" >"$work/out" 2>&1
    if ! grep -q "^Download128KiB/$1/" "$work/out" || grep -q 'ERROR OCCURRED' "$work/out"; then
        cat "$work/out" >&2
        exit 1
    fi
    local per=$((($(calls "$work/$1") - empty) / $2))
    echo "$1: $per system calls per download, $((per / 1024)).$((per * 10 / 1024 % 10)) per block; by call:"
    awk -v n="$2" '$NF != "total" && NF >= 5 && $4 / n >= 10 { printf "    %s %d\n", $NF, $4 / n }' "$work/$1" |
        sort -k2 -n -r
}
count unpaced 3
count paced 1
