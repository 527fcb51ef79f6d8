#!/usr/bin/env bash
# Installs what is missing, builds the preset's targets and runs its tests.
# PRESET selects the build (debug by default; asan for AddressSanitizer + UBSan; dev
# for the developer build, whose preset builds and tests only the developer tools).
set -euo pipefail
cd "$(dirname "$0")/.."
PRESET="${PRESET:-debug}"
bash scripts/install-deps.sh
# One compile job per core, but no more than available memory allows
# (about 2 GiB per job for the heaviest translation units).
mem_gib=$(awk '/MemAvailable/ {print int($2 / 1048576)}' /proc/meminfo)
jobs=$(( mem_gib / 2 )); cores=$(nproc)
[ "$jobs" -gt "$cores" ] && jobs=$cores
[ "$jobs" -lt 1 ] && jobs=1
cmake --preset "$PRESET" >/dev/null
cmake --build --preset "$PRESET" -j "$jobs"
ctest --preset "$PRESET"
