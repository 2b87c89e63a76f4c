#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; checks the Debian package made from that build; then, side
# by side, the core tests and the fuzzers under the sanitizers (clang), and the Windows programs under Wine.
set -Eeuo pipefail
trap 'echo "$0: line $LINENO: exit status $?" >&2' ERR
cd "$(dirname "$0")"
jobs=$(nproc)
start=$SECONDS
step() { echo "== $1 (at $(((SECONDS - start) / 60)) min $(((SECONDS - start) % 60)) s)"; }

step "includes, set-up and build"
scripts/check-includes.sh
scripts/setup.sh -DTRV_WERROR=ON
# Every C++ file is laid out by the repository's .clang-format (check only: run clang-format -i to fix).
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
scripts/check-windows-names.sh
step "tests"
ctest --test-dir build --output-on-failure -j "$jobs"

# The core tests under ASan and UBSan, then libFuzzer for a bounded time: the device commands fed arbitrary
# replies, and for a few seconds each the hive parser, SysTab.INI, the firmware file names and the uninstall
# script. It runs beside the package check and the Wine tests, which mostly wait, at a lower priority.
sanitized() {
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRV_FUZZ=ON \
        -DTRV_WERROR=ON -DTRV_SANITIZE=ON -DTRV_BUILD_GUI=OFF >/dev/null
    cmake --build build-fuzz
    ctest --test-dir build-fuzz --output-on-failure -j "$jobs" -L core
    local fuzzer seconds failed=0
    declare -A pids
    for fuzzer in palcommand_fuzz hive_fuzz systab_fuzz firmware_name_fuzz uninstall_script_fuzz; do
        seconds=5
        [[ $fuzzer == palcommand_fuzz ]] && seconds=25
        mkdir -p "$fuzzwork/$fuzzer"
        build-fuzz/bin/$fuzzer -max_total_time=$seconds -rss_limit_mb=2048 "$fuzzwork/$fuzzer" \
            >"$fuzzwork/$fuzzer.log" 2>&1 &
        pids[$fuzzer]=$!
    done
    for fuzzer in "${!pids[@]}"; do
        if wait "${pids[$fuzzer]}"; then
            echo "$fuzzer: $(tail -n 1 "$fuzzwork/$fuzzer.log")"
        else
            cat "$fuzzwork/$fuzzer.log"
            failed=1
        fi
    done
    return "$failed"
}
fuzzwork=$(mktemp -d)
sanitizer=""
trap '[[ -n $sanitizer ]] && kill -- -$sanitizer 2>/dev/null; rm -rf "$fuzzwork"' EXIT
step "sanitizers and fuzzers started beside the rest"
set -m # its own process group, so that an early exit ends all of it
(
    renice -n 10 -p "$BASHPID" >/dev/null
    sanitized
) >"$fuzzwork/sanitized.log" 2>&1 &
sanitizer=$!
set +m

step "package"
tests/package/check.sh
step "Windows programs under Wine"
TRV_HOST_TRVSIM=$PWD/build/bin/trvsim tests/wine.sh

step "sanitizers and fuzzers"
if wait "$sanitizer"; then
    sanitizer=""
    grep -E '^(100% tests passed|Total Test time|[a-z_]+_fuzz: )' "$fuzzwork/sanitized.log"
else
    sanitizer=""
    cat "$fuzzwork/sanitized.log"
    echo "test.sh: the sanitizer build, its core tests or a fuzzer failed (above)" >&2
    exit 1
fi
step "all passed"
