#!/usr/bin/env bash
# Installs what is missing, builds the preset's targets and runs its tests.
# PRESET selects the build (debug by default; asan for AddressSanitizer + UBSan; dev
# for the developer build, whose preset builds and tests only the developer tools).
set -euo pipefail
cd "$(dirname "$0")/.."
PRESET="${PRESET:-debug}"
bash scripts/install-deps.sh
# One compile job per core, but no more than available memory allows
# (about 1.5 GiB per job: the heaviest translation units take under 1 GiB).
mem_mib=$(awk '/MemAvailable/ {print int($2 / 1024)}' /proc/meminfo)
jobs=$(( mem_mib / 1536 )); cores=$(nproc)
[ "$jobs" -gt "$cores" ] && jobs=$cores
[ "$jobs" -lt 1 ] && jobs=1
# Compiles go through ccache: a clean clone (CI's) takes the objects an earlier
# build of the same code made, in whatever folder it was cloned.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake --preset "$PRESET" -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build --preset "$PRESET" -j "$jobs"
# The slowest tests start first: a build with no timings of its own (a fresh clone)
# takes the ones kept in tests/ctest-costs.txt. (More tests at once than the preset
# runs made the whole run longer, not shorter: CI runs other work beside them.)
costs="build/$PRESET/Testing/Temporary/CTestCostData.txt"
if [ ! -s "$costs" ]; then
  mkdir -p "$(dirname "$costs")"
  grep -v '^#' tests/ctest-costs.txt > "$costs"
fi
ctest --preset "$PRESET"
