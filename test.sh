#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; checks the Debian package; then the core tests again
# under the sanitizers, and the Windows uninstaller under Wine.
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

# The device commands fed arbitrary replies under libFuzzer (clang), for a bounded time.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRV_FUZZ=ON \
    -DTRV_WERROR=ON -DTRV_SANITIZE=ON -DTRV_BUILD_GUI=OFF >/dev/null
cmake --build build-fuzz --target palcommand_fuzz
fuzzwork=$(mktemp -d)
trap 'rm -rf "$fuzzwork"' EXIT
mkdir "$fuzzwork/corpus"
build-fuzz/bin/palcommand_fuzz -max_total_time=25 -rss_limit_mb=2048 "$fuzzwork/corpus" >"$fuzzwork/log" 2>&1 ||
    { cat "$fuzzwork/log"; exit 1; }
tail -n 1 "$fuzzwork/log"
tests/uninstaller/wine.sh
