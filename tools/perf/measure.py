#!/usr/bin/env python3
"""Measures the game as a player runs it, in one go.

1. Headless: the release game runs 600 frames with a fixed step; its peak
   resident memory, the designed time to the first frame in which the table
   takes moves (loading and deal animations at their designed length), and the
   card rectangles of the dealt table (from --state-json).
2. Window: the game runs under its own Xvfb server (SDL's x11 driver, Mesa's
   software OpenGL), its window resized to 1080x1920 with xdotool, writing
   --frame-times. From that run:
   - the longest frame of the first 10 s after launch (frames of the calm rate,
     which wait on purpose while only the tank moves, counted apart; the time the
     software rasteriser's present took by itself, its drawing finished first, is
     taken out of each frame and reported apart as the swap stalls), and the
     time from launch to the first frame;
   - start-up: launch to the first frame in which the table takes moves, and
     how much longer that is than the designed loading and deal animations;
   - idle: CPU share of the game (all its threads) and of the X server over
     10 s with the dealt table untouched (from 5 s after the deal, once the
     first deal's automatic hint frame has appeared); resident memory then
     (split by owner: the driver's code, X shared images, heap and anonymous
     memory, other files), and the peak;
   - dragging: a face-up card held and moved in circles for 5 s by xdotool
     (real X pointer events); the p50/p99/max frame time of the frames with the
     pointer held.
3. Home (--home-fish N, 30 by default): a saved player past the first deals with N
   fish in the first tank (seeded from the headless run's saved state) starts on
   the home screen in a window as above: the longest frame of its first 10 s, then
   the frames of the home screen untouched for --home-seconds (15 by default:
   about 900 frames, so that the p99 is not two or three frames' word), as
   frames a second, p50 / p99.
The figures are printed and written as JSON (--json FILE).
"""
import argparse
import json
import math
import os
import resource
import signal
import subprocess
import sys
import tempfile
import time

WIDTH, HEIGHT = 1080, 1920
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CLK_TCK = os.sysconf("SC_CLK_TCK")


def read_frames(path):
    """[(frame, monotonic s, game s, ready, pointer, calm, swap ms)] of a --frame-times file (whole lines only)."""
    rows = []
    try:
        with open(path) as f:
            for line in f:
                if not line.endswith("\n"):
                    break
                p = line.split()
                if len(p) in (5, 6, 7):
                    rows.append((int(p[0]), float(p[1]), float(p[2]), p[3] == "1", p[4] == "1",
                                 len(p) >= 6 and p[5] == "1", float(p[6]) if len(p) == 7 else 0.0))
    except FileNotFoundError:
        pass
    return rows


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    # utime and stime are fields 14 and 15 of the whole line (all threads).
    return (int(fields[11]) + int(fields[12])) / CLK_TCK


def status_kib(pid, key):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1])
    return 0


def rss_split_mib(pid):
    """Resident memory by owner, from /proc/<pid>/smaps: the software OpenGL driver's
    code (Mesa and its LLVM), the X shared-memory images, the heap and anonymous
    memory (game data, textures, the driver's buffers), and every other file."""
    split = {"driver_code": 0, "x_shared_images": 0, "heap_and_anonymous": 0, "other_files": 0}
    name = None
    with open(f"/proc/{pid}/smaps") as f:
        for line in f:
            parts = line.split()
            if "-" in parts[0] and len(parts) >= 5 and ":" in parts[3]:  # a mapping's header line
                name = parts[5] if len(parts) > 5 else ""
            elif parts[0] == "Rss:":
                base = os.path.basename(name)
                if base.startswith(("libLLVM", "libgallium", "libGLX_mesa", "libglapi")) or base.endswith("_dri.so"):
                    key = "driver_code"
                elif base.startswith("SYSV"):
                    key = "x_shared_images"
                elif not name or name.startswith("["):
                    key = "heap_and_anonymous"
                else:
                    key = "other_files"
                split[key] += int(parts[1])
    return {k: v / 1024 for k, v in split.items()}


def percentile(values, q):
    if not values:
        return float("nan")
    s = sorted(values)
    k = (len(s) - 1) * q
    lo, hi = math.floor(k), math.ceil(k)
    return s[lo] + (s[hi] - s[lo]) * (k - lo)


def wait_for(predicate, timeout, step=0.05):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        time.sleep(step)
    return None


def headless(binary, work):
    data, frames, state = (os.path.join(work, n) for n in ("headless-data", "headless-frames.txt", "headless-state.json"))
    proc = subprocess.Popen([binary, "--headless", "--frames", "600", "--data-dir", data,
                             "--frame-times", frames, "--state-json", state])
    _, status, usage = os.wait4(proc.pid, 0)
    if status != 0:
        sys.exit(f"headless run failed ({status})")
    rows = read_frames(frames)
    ready = next((r for r in rows if r[3]), None)
    if not ready:
        sys.exit("headless run: the table never took moves")
    with open(state) as f:
        table = json.load(f)["table"]
    return {"rss_peak_mib": usage.ru_maxrss / 1024, "designed_ready_s": ready[2], "designed_ready_frame": ready[0]}, table


def drag_card(table):
    """Centre (screen pixels, origin bottom-left) of the top card of the tallest column."""
    best = None
    for pile in table:
        cards = pile["cards"]
        if not pile["name"].startswith("CardAnchor"):
            continue
        if cards and cards[-1]["faceUp"] and (best is None or len(cards) > len(best)):
            best = cards
    if best is None:  # any face-up top card
        best = next(p["cards"] for p in table if p["cards"] and p["cards"][-1]["faceUp"])
    x, y, w, h = best[-1]["rect"]
    return x + w / 2, y + h / 2


def start_xvfb():
    for n in range(90, 140):
        if os.path.exists(f"/tmp/.X11-unix/X{n}") or os.path.exists(f"/tmp/.X{n}-lock"):
            continue
        proc = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if wait_for(lambda: os.path.exists(f"/tmp/.X11-unix/X{n}"), 5):
            return proc, f":{n}"
        proc.kill()
        proc.wait()
    sys.exit("no free X display for Xvfb")


def xdotool(env, *args, **kw):
    return subprocess.run(["xdotool", *map(str, args)], env=env, check=True, capture_output=True, text=True, **kw)


def stop(game, xvfb):
    """Ends the game as a window manager would (SDL turns SIGTERM into a quit request,
    so it writes its last figures), then its X server."""
    if game.poll() is None:
        game.send_signal(signal.SIGTERM)
        try:
            game.wait(10)
        except subprocess.TimeoutExpired:
            game.kill()
            game.wait()
    xvfb.terminate()
    xvfb.wait()


def launch_window(binary, data, frames):
    """Starts the game on its own Xvfb server with this data folder, writing
    --frame-times to `frames`: (xvfb, display, env, game, the launch's monotonic time)."""
    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11")
    env.pop("WAYLAND_DISPLAY", None)
    launch = time.monotonic()
    game = subprocess.Popen([binary, "--data-dir", data, "--frame-times", frames], env=env)
    return xvfb, display, env, game, launch


def resize_window(env):
    """Waits for the game's window and makes it the measured size at the screen's corner."""
    wid = xdotool(env, "search", "--sync", "--name", "Marlune Solitaire", timeout=20).stdout.split()[0]
    xdotool(env, "windowmove", wid, 0, 0)
    xdotool(env, "windowsize", wid, WIDTH, HEIGHT)


def first_seconds(periods, launch, seconds=10):
    """The longest frames of the first `seconds` after launch, from (monotonic s, period
    ms, calm, swap ms) rows. A frame of the calm rate waited on purpose (only the tank
    moved, no input for a while): its period is counted apart, not as a slow frame. The
    present's own time (the software rasteriser copying the picture out, which stalls on
    a loaded machine) is taken out and counted apart."""
    early = [(p, calm, swap) for t, p, calm, swap in periods if t - launch <= seconds]
    frames = [p - swap for p, calm, swap in early if not calm]
    swaps = [swap for _, _, swap in early]
    return {
        "longest_frame_first_10s_ms": max(frames),
        "frames_over_50ms_first_10s": sum(1 for p in frames if p > 50),
        "longest_frame_with_swap_first_10s_ms": max(p for p, calm, _ in early if not calm),
        "longest_swap_stall_first_10s_ms": max(swaps) if swaps else 0.0,
        "swap_stalls_over_20ms_first_10s": sum(1 for s in swaps if s > 20),
        "calm_frames_first_10s": sum(1 for _, calm, _ in early if calm),
    }


def window(binary, work, drag_at, designed_ready_s, idle_s):
    frames = os.path.join(work, "window-frames.txt")
    xvfb, display, env, game, launch = launch_window(binary, os.path.join(work, "window-data"), frames)
    out = {"display": "Xvfb " + display + f" {WIDTH}x{HEIGHT}x24, SDL x11 driver"}
    try:
        resize_window(env)
        out["window_resized_after_s"] = time.monotonic() - launch
        ready = wait_for(lambda: next((r for r in read_frames(frames) if r[3]), None), 60)
        if not ready:
            raise RuntimeError("the table never took moves in the window")
        # Idle: from 5 s after the deal (the automatic hint frame shows 4 s after it), for idle_s seconds.
        idle_start = max(ready[1] + 5, launch + 10)
        time.sleep(max(0, idle_start - time.monotonic()))
        c0, x0, t0 = cpu_seconds(game.pid), cpu_seconds(xvfb.pid), time.monotonic()
        time.sleep(idle_s)
        c1, x1, t1 = cpu_seconds(game.pid), cpu_seconds(xvfb.pid), time.monotonic()
        idle_frames = [r for r in read_frames(frames) if t0 <= r[1] <= t1]
        out["idle_cpu_percent_of_a_core"] = 100 * (c1 - c0) / (t1 - t0)
        out["idle_xserver_cpu_percent_of_a_core"] = 100 * (x1 - x0) / (t1 - t0)
        out["idle_logic_frames_per_s"] = len(idle_frames) / (t1 - t0)
        out["rss_table_mib"] = status_kib(game.pid, "VmRSS") / 1024
        out["rss_table_split_mib"] = rss_split_mib(game.pid)
        # Drag: press the card, circle around it for 5 s at about 100 moves a second, let go where it was taken.
        x, y = drag_at[0], HEIGHT - drag_at[1]
        cmd = ["mousemove", round(x), round(y), "sleep", 0.2, "mousedown", 1, "sleep", 0.1]
        steps = 500
        for i in range(1, steps + 1):
            a = 2 * math.pi * i / 125
            r = 60 + 180 * min(1, i / 50)
            cmd += ["mousemove", round(x + r * math.sin(a)), round(y - r * (1 - math.cos(a))), "sleep", 0.01]
        cmd += ["mousemove", round(x), round(y), "sleep", 0.1, "mouseup", 1, "sleep", 0.5]
        xdotool(env, *cmd, timeout=60)
        out["rss_peak_mib"] = status_kib(game.pid, "VmHWM") / 1024
    finally:
        stop(game, xvfb)
    # The window's own share, written as the game quits (on the table, after the
    # drag): the MiB of the renderer's textures and buffers and of the heap in use; the
    # rest of the resident memory is the driver's (its code, compiled shaders) and the
    # libraries'.
    with open(frames) as f:
        for line in f:
            p = line.split()
            if len(p) == 4 and p[0] == "memory" and line.endswith("\n"):
                out["own_textures_mib"], out["own_buffers_mib"], out["heap_in_use_mib"] = map(float, p[1:])

    rows = read_frames(frames)
    if len(rows) < 2:
        sys.exit("the window run wrote no frames")
    # A line holds the swap of the frame drawn just before it: the period that ends there.
    periods = [(rows[i][1], (rows[i][1] - rows[i - 1][1]) * 1000, rows[i - 1][4] and rows[i][4], rows[i][5],
                rows[i][6]) for i in range(1, len(rows))]
    out["launch_to_first_frame_s"] = rows[0][1] - launch
    out.update(first_seconds([(t, p, calm, swap) for t, p, _, calm, swap in periods], launch))
    ready = next(r for r in rows if r[3])
    out["launch_to_table_ready_s"] = ready[1] - launch
    out["startup_beyond_designed_s"] = ready[1] - launch - designed_ready_s
    drag = [p for _, p, held, _, _ in periods if held]
    out["drag_frames"] = len(drag)
    out["drag_p50_ms"] = percentile(drag, 0.5)
    out["drag_p99_ms"] = percentile(drag, 0.99)
    out["drag_max_ms"] = max(drag) if drag else float("nan")
    return out


def seed_home_player(source, dest, fish):
    """A saved player past the first deals and their lessons, with `fish` fish in the
    first tank, from the first start's saved state: the game starts on the home screen."""
    import shutil
    import sqlite3
    shutil.copytree(source, dest)
    for name in ("marlune.lock", "marlune.log"):
        if os.path.exists(os.path.join(dest, name)):
            os.remove(os.path.join(dest, name))
    db = sqlite3.connect(os.path.join(dest, "prefs.sqlite"))

    def record(key):
        row = db.execute("select value from prefs where key = ?", (key,)).fetchone()
        return json.loads(row[0]) if row else {}

    def store(key, value):
        db.execute("insert or replace into prefs(key, type, value) values(?, 2, ?)", (key, json.dumps(value)))

    events = record("GameEventData")
    events["completeDeals"] = 3
    events["isNewPlayer"] = 0
    store("GameEventData", events)
    guide = record("GuideData")
    store("GuideData", {k: 2 for k in guide})  # every lesson finished
    now = int(time.time())
    with open(os.path.join(ROOT, "assets", "csv", "New_FishConfig.csv")) as table:
        kinds = [int(line.split(",")[0]) for line in table.read().splitlines()[1:] if line[:1].isdigit()]
    school = {}
    for i in range(fish):
        uid = str(now - 1000 + i)
        school[uid] = {"uid": uid, "id": kinds[i % len(kinds)], "hunger": 0, "eatTime": str(now), "name": "",
                       "sceneID": 1, "love": 0}
    store("FishData", school)
    db.commit()
    db.close()


def home(binary, work, fish, seconds=15):
    """The game started on the home screen with `fish` fish: the longest frame of the
    first 10 s (as in window(), calm-rate frames and swap stalls apart), then the frame
    times of `seconds` on the home screen with no input (p50 / p99, frames a second)."""
    data = os.path.join(work, "home-data")
    seed_home_player(os.path.join(work, "headless-data"), data, fish)
    frames = os.path.join(work, "home-frames.txt")
    xvfb, _, env, game, launch = launch_window(binary, data, frames)
    out = {"fish": fish, "seconds": seconds}
    try:
        resize_window(env)
        time.sleep(max(0, launch + 10 + seconds - time.monotonic()))
    finally:
        stop(game, xvfb)
    rows = read_frames(frames)
    if len(rows) < 2:
        sys.exit("the home run wrote no frames")
    periods = [(rows[i][1], (rows[i][1] - rows[i - 1][1]) * 1000, rows[i][5], rows[i][6]) for i in range(1, len(rows))]
    out.update(first_seconds(periods, launch))
    # The last `seconds` (loading long done), as a player watching the tank sees them.
    late = [p for t, p, _, _ in periods if t - launch > 10]
    out["home_p50_ms"] = percentile(late, 0.5)
    out["home_p99_ms"] = percentile(late, 0.99)
    out["home_frames_per_s"] = len(late) / max(1e-9, periods[-1][0] - (launch + 10)) if late else 0.0
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--binary", default=os.path.join(ROOT, "build", "release", "marlune"))
    ap.add_argument("--json", help="also write the figures to this file")
    ap.add_argument("--idle-seconds", type=float, default=10)
    ap.add_argument("--keep", action="store_true", help="keep the work folder (frame logs, saved state)")
    ap.add_argument("--home-fish", type=int, default=30,
                    help="also start a saved player on the home screen with this many fish (0: not)")
    ap.add_argument("--home-seconds", type=float, default=15,
                    help="how long the home screen is measured after its first 10 s")
    args = ap.parse_args()
    for tool in ("Xvfb", "xdotool"):
        if subprocess.run(["sh", "-c", f"command -v {tool}"], capture_output=True).returncode:
            sys.exit(f"{tool} is needed (scripts/install-deps.sh installs it)")
    work = tempfile.mkdtemp(prefix="marlune-perf-")
    figures = {}
    head, table = headless(args.binary, work)
    figures["headless"] = head
    figures["window"] = window(args.binary, work, drag_card(table), head["designed_ready_s"], args.idle_seconds)
    if args.home_fish > 0:
        figures["home"] = home(args.binary, work, args.home_fish, args.home_seconds)
    w = figures["window"]
    print(f"window ({w['display']}, {WIDTH}x{HEIGHT} drawable)")
    print(f"  launch to first frame            {w['launch_to_first_frame_s'] * 1000:8.0f} ms")
    print(f"  longest frame, first 10 s        {w['longest_frame_first_10s_ms']:8.1f} ms "
          f"({w['frames_over_50ms_first_10s']} frames over 50 ms; {w['calm_frames_first_10s']} calm-rate frames apart)")
    print(f"  swap stalls, first 10 s          {w['longest_swap_stall_first_10s_ms']:8.1f} ms longest "
          f"({w['swap_stalls_over_20ms_first_10s']} over 20 ms; with them the longest frame is "
          f"{w['longest_frame_with_swap_first_10s_ms']:.1f} ms)")
    print(f"  launch to table taking moves     {w['launch_to_table_ready_s'] * 1000:8.0f} ms "
          f"(designed loading + deal: {head['designed_ready_s'] * 1000:.0f} ms)")
    print(f"  start-up beyond the designed     {w['startup_beyond_designed_s'] * 1000:8.0f} ms")
    print(f"  idle CPU, {args.idle_seconds:.0f} s, game              {w['idle_cpu_percent_of_a_core']:8.1f} % of a core "
          f"({w['idle_logic_frames_per_s']:.0f} frames/s)")
    print(f"  idle CPU, X server               {w['idle_xserver_cpu_percent_of_a_core']:8.1f} % of a core")
    print(f"  resident, table idle / peak      {w['rss_table_mib']:8.1f} / {w['rss_peak_mib']:.1f} MiB")
    split = w["rss_table_split_mib"]
    print("    of which: driver code {driver_code:.1f}, X shared images {x_shared_images:.1f}, heap and "
          "anonymous {heap_and_anonymous:.1f}, other files {other_files:.1f} MiB".format(**split))
    if "own_textures_mib" in w:
        print(f"  window memory, table at close    textures {w['own_textures_mib']:.1f}, buffers "
              f"{w['own_buffers_mib']:.1f}, heap in use {w['heap_in_use_mib']:.1f} MiB (textures are in the heap "
              f"with the software rasteriser); the rest of the resident, "
              f"{max(0.0, w['rss_peak_mib'] - max(w['heap_in_use_mib'], w['own_textures_mib'] + w['own_buffers_mib'])):.1f}"
              f" MiB, is the driver's and the libraries'")
    print(f"  drag frame time p50 / p99 / max  {w['drag_p50_ms']:8.1f} / {w['drag_p99_ms']:.1f} / "
          f"{w['drag_max_ms']:.1f} ms ({w['drag_frames']} frames)")
    if "home" in figures:
        h = figures["home"]
        print(f"home screen, a saved player with {h['fish']} fish")
        print(f"  longest frame, first 10 s        {h['longest_frame_first_10s_ms']:8.1f} ms "
              f"({h['frames_over_50ms_first_10s']} frames over 50 ms; swap stalls apart, the longest "
              f"{h['longest_swap_stall_first_10s_ms']:.1f} ms)")
        print(f"  frames after 10 s ({h['seconds']:.0f} s)         {h['home_frames_per_s']:8.1f} a second, p50 / p99 "
              f"{h['home_p50_ms']:.1f} / {h['home_p99_ms']:.1f} ms")
    print("headless")
    print(f"  resident peak                    {head['rss_peak_mib']:8.1f} MiB")
    if args.json:
        with open(args.json, "w") as f:
            json.dump(figures, f, indent=2)
    if args.keep:
        print("work folder:", work)
    else:
        subprocess.run(["rm", "-rf", work])


if __name__ == "__main__":
    main()
