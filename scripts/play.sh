#!/usr/bin/env bash
# Installs what is missing, builds the release game and starts it:
# in a window when a display is present, otherwise a short headless run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target marlune
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/release/marlune "$@"
else
  echo "No display found: running headless for 600 frames."
  exec ./build/release/marlune --headless --frames 600 "$@"
fi
