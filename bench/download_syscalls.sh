#!/usr/bin/env bash
# System calls of the program's thread for a 128 KiB download from an unpaced trvsim (1024 data replies of
# 128 bytes): strace counts the benchmark's main thread, less what the same program costs when it runs
# no benchmark. Usage: bench/download_syscalls.sh [BIN-FOLDER]   (default build/bin)
set -euo pipefail
bin=${1:-$(dirname "$0")/../build/bin}
command -v strace >/dev/null || { echo "download_syscalls.sh: strace is not installed" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

calls() { # calls FILE: the total of strace's summary
    awk '$NF == "total" { print $4 }' "$1"
}
strace -c -o "$work/empty" "$bin/device_bench" --benchmark_filter='^none$' >/dev/null 2>&1 || true
strace -c -o "$work/download" "$bin/device_bench" --benchmark_filter='^Download128KiB/unpaced$' \
    --benchmark_format=console >"$work/out" 2>&1
grep -q 'the image differs\|failed' "$work/out" && { cat "$work/out" >&2; exit 1; }
empty=$(calls "$work/empty")
download=$(calls "$work/download")
# The benchmark downloads the slot three times.
per=$(((download - empty) / 3))
echo "system calls per 128 KiB download: $per ($((per / 1024)) per 128-byte block reply)"
echo "most frequent calls (all three downloads):"
sort -k4 -n -r "$work/download" | awk '$NF != "total" && NF >= 5 { print "  " $NF ": " $4 }' | head -8
