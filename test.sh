#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then the core tests again under the sanitizers, and the
# Windows uninstaller under Wine.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc)

scripts/setup.sh
ctest --test-dir build --output-on-failure -j "$jobs"

TRV_BUILD_DIR=build-asan scripts/setup.sh -DTRV_SANITIZE=ON -DTRV_BUILD_GUI=OFF
ctest --test-dir build-asan --output-on-failure -j "$jobs" -L core
tests/uninstaller/wine.sh
