#!/usr/bin/env bash
# The window figures CI prints on every run, so that a change that moves them
# shows in its log: the idle table over the live tank (CPU share of a core, frames
# run and drawn a second; with the tank's life and with nothing moving), a frame of
# the tank with 30 fish (frames a second, the p99 frame, every thread's CPU time a
# frame), the window's memory (the renderer's textures and buffers, the heap in use,
# the rest of the resident memory as the driver's), the tank with and without 30 drag
# ripples and the blur, and the frames of a deal that auto-complete finishes; then
# the game itself measured in an X window (see the end).
# They come from the benchmark programs of the build given (debug by default: the
# figures compare with earlier runs of the same build, not with a release build's),
# under SDL's offscreen driver and Mesa's software OpenGL. A figure is reported,
# never checked: a slow or busy machine does not fail CI.
set -uo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build/debug}"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
run() {
  local program="$build/$1"; shift
  if [ ! -x "$program" ]; then
    echo "($program is not built: no figures)"
    return 0
  fi
  "$program" --benchmark_min_time=0.3 --benchmark_counters_tabular=true "$@" 2>&1 | grep -v '^\*\*\*' ||
    echo "($program stopped with status $?: its figures are missing)"
}
# Each case in a process of its own: every one opens its own window and game state.
run bench_tank_window_bench --benchmark_filter=BM_TankWindowFrame30Fish
run bench_tank_window_bench --benchmark_filter=still:0
run bench_tank_window_bench --benchmark_filter=still:1
run bench_screen_effects_window_bench
# A deal that finishes itself: frames until the win (a stall shows as an error line).
run bench_control_bench --benchmark_filter=BM_AutoPlayedDealFrames
# The game as a player runs it, in an X window of its own (tools/perf/measure.py): the
# longest frame of a first start's first 10 s, idle CPU on the table, memory, frames
# while a card is dragged, and a saved player starting on the home screen with 30 fish.
if [ -x "$build/marlune" ] && command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
  unset SDL_VIDEODRIVER
  python3 tools/perf/measure.py --binary "$build/marlune" --idle-seconds 5 2>&1 | grep -v '^\[\|^ALSA' ||
    echo "(the window measure stopped: its figures are missing)"
fi
exit 0
