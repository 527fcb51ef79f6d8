#!/usr/bin/env bash
# Installs what is missing, builds the release game and starts it:
# in a window when a display is present, otherwise a short headless run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# One compile job per core, but no more than available memory allows
# (about 2 GiB per job for the heaviest translation units).
mem_gib=$(awk '/MemAvailable/ {print int($2 / 1048576)}' /proc/meminfo)
jobs=$(( mem_gib / 2 )); cores=$(nproc)
[ "$jobs" -gt "$cores" ] && jobs=$cores
[ "$jobs" -lt 1 ] && jobs=1
cmake --preset release >/dev/null
cmake --build --preset release --target marlune -j "$jobs"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/release/marlune "$@"
else
  echo "No display found: running headless for 600 frames."
  exec ./build/release/marlune --headless --frames 600 "$@"
fi
