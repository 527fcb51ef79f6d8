#!/usr/bin/env bash
# Installs what is missing, builds the release game and starts it in a window.
# Without a display it says how to see the game instead of running an invisible one.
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
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || [ -n "${SDL_VIDEODRIVER:-}" ]; then
  exec ./build/release/marlune "$@"
fi
cat <<'MSG'
No display found, so there is no window to play in. To see the game:
  - in a virtual display:   xvfb-run -s "-screen 0 1280x1024x24" ./build/release/marlune
  - as a picture:           SDL_VIDEODRIVER=offscreen ./build/release/marlune --frames 600 --screenshot shot.png
  - headless, for scripts:  ./build/release/marlune --headless --frames 600 --state-json state.json
MSG
exit 1
