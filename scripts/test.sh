#!/usr/bin/env bash
# Installs what is missing, builds every target and runs every test.
# PRESET selects the build (debug by default; asan for AddressSanitizer + UBSan).
set -euo pipefail
cd "$(dirname "$0")/.."
PRESET="${PRESET:-debug}"
bash scripts/install-deps.sh
cmake --preset "$PRESET" >/dev/null
cmake --build --preset "$PRESET"
ctest --preset "$PRESET"
