#!/usr/bin/env bash
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
exec build/bin/TRV2004 "$@"
