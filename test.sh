#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; checks the Debian package; then the core tests again
# under the sanitizers, and the Windows programs under Wine.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc)

scripts/check-includes.sh
scripts/setup.sh -DTRV_WERROR=ON
# Every C++ file is laid out by the repository's .clang-format (check only: run clang-format -i to fix).
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
scripts/check-windows-names.sh
ctest --test-dir build --output-on-failure -j "$jobs"
tests/package/check.sh

TRV_BUILD_DIR=build-asan scripts/setup.sh -DTRV_WERROR=ON -DTRV_SANITIZE=ON -DTRV_BUILD_GUI=OFF
ctest --test-dir build-asan --output-on-failure -j "$jobs" -L core

# libFuzzer (clang), for a bounded time: the device commands fed arbitrary replies, then for a few seconds each
# the hive parser, SysTab.INI, the firmware file names and the uninstall script.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRV_FUZZ=ON \
    -DTRV_WERROR=ON -DTRV_SANITIZE=ON -DTRV_BUILD_GUI=OFF >/dev/null
fuzzers=(palcommand_fuzz hive_fuzz systab_fuzz firmware_name_fuzz uninstall_script_fuzz)
cmake --build build-fuzz --target "${fuzzers[@]}"
fuzzwork=$(mktemp -d)
trap 'rm -rf "$fuzzwork"' EXIT
for fuzzer in "${fuzzers[@]}"; do
    seconds=5
    [ "$fuzzer" = palcommand_fuzz ] && seconds=25
    mkdir "$fuzzwork/$fuzzer"
    build-fuzz/bin/$fuzzer -max_total_time=$seconds -rss_limit_mb=2048 "$fuzzwork/$fuzzer" >"$fuzzwork/log" 2>&1 ||
        { cat "$fuzzwork/log"; exit 1; }
    echo "$fuzzer: $(tail -n 1 "$fuzzwork/log")"
done
tests/wine.sh
