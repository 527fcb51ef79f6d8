#!/usr/bin/env bash
# Builds the release game and measures it in one run (see measure.py for what
# and how): the longest frame of the first 10 s, start-up beyond the designed
# loading and deal animations, idle CPU, resident memory in a window and
# headless, and frame times while a card is dragged. The window runs under its
# own Xvfb server at 1080x1920 with SDL's x11 driver; input comes from xdotool.
# Arguments go to measure.py (e.g. --json FILE, --keep).
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset release >/dev/null
cmake --build --preset release -j3 --target marlune >/dev/null
exec python3 tools/perf/measure.py "$@"
