#!/usr/bin/env python3
"""Writes the fish model's sixteen clips (assets/Animation/Fish/*.json) and their
list in clip-number order (assets/Animation/Fish/FishClips.json).

Each clip keys every bend parameter of the model ("SpineBend.<name>") and the
model's own rotation ("localEulerAngles.x|y|z"), so that whatever clip played
before, the new one leaves nothing bent behind. Smooth keys get tangents from
their neighbours; a looping clip ends where it starts.

Run from the repository root:  python3 tools/fishclips/make_fish_clips.py
"""
import json
import math
import os

TWO_PI = 2 * math.pi

REST = {
    "lateral": 0.0,
    "vertical": 0.0,
    "waveAmplitude": 0.0,
    "wavePhase": 0.0,
    "waveFrequency": 1.0,
    "roll": 0.0,
    "squash": 0.0,
    "finLeft": 0.0,
    "finRight": 0.0,
    "lift": 0.0,
}
ROTATION = ["localEulerAngles.x", "localEulerAngles.y", "localEulerAngles.z"]


def smooth_keys(points, loop, length):
    """Keys through (time, value) points with Catmull-Rom tangents."""
    keys = []
    n = len(points)
    for i, (t, v) in enumerate(points):
        if n == 1:
            slope = 0.0
        elif loop and (i == 0 or i == n - 1):
            # The loop's seam: the slope across the end and the start.
            t0, v0 = points[-2]
            t1, v1 = points[1]
            slope = (v1 - v0) / ((t1 + length - t0) or 1)
        elif i == 0 or i == n - 1:
            slope = 0.0
        else:
            (t0, v0), (t1, v1) = points[i - 1], points[i + 1]
            slope = (v1 - v0) / (t1 - t0)
        keys.append({"time": round(t, 4), "value": round(v, 5), "inTangent": round(slope, 5), "outTangent": round(slope, 5)})
    return keys


def ramp_keys(length, turns=1.0, start=0.0):
    """A straight line from `start` to start + turns × 2π over the clip."""
    slope = turns * TWO_PI / length
    return [
        {"time": 0, "value": round(start, 5), "inTangent": round(slope, 5), "outTangent": round(slope, 5)},
        {"time": round(length, 4), "value": round(start + turns * TWO_PI, 5), "inTangent": round(slope, 5),
         "outTangent": round(slope, 5)},
    ]


def line_keys(length, start, end):
    slope = (end - start) / length
    return [
        {"time": 0, "value": start, "inTangent": round(slope, 5), "outTangent": round(slope, 5)},
        {"time": round(length, 4), "value": end, "inTangent": round(slope, 5), "outTangent": round(slope, 5)},
    ]


def wave(length, count, base, amp, phase=0.0, samples_per=4):
    """Points of base + amp × sin over `count` whole cycles in the clip."""
    n = max(2, int(count * samples_per))
    return [(length * i / n, base + amp * math.sin(TWO_PI * count * i / n + phase)) for i in range(n + 1)]


def clip(name, length, loop, swim_turns, keyed, rotation=None):
    """keyed: bend parameter -> (time, value) points; rotation: axis ("x", "y", "z") ->
    ("smooth", points) or ("line", (start, end)). The phase always runs `swim_turns` waves."""
    curves = []
    for param, rest in REST.items():
        prop = "SpineBend." + param
        if param == "wavePhase":
            keys = ramp_keys(length, swim_turns)
        elif param in keyed:
            keys = smooth_keys(keyed[param], loop, length)
        else:
            keys = [{"time": 0, "value": rest}, {"time": round(length, 4), "value": rest}]
        curves.append({"property": prop, "keys": keys})
    rotation = rotation or {}
    for i, prop in enumerate(ROTATION):
        axis = "xyz"[i]
        if axis in rotation:
            kind, data = rotation[axis]
            keys = line_keys(length, *data) if kind == "line" else smooth_keys(data, loop, length)
        else:
            keys = [{"time": 0, "value": 0}, {"time": round(length, 4), "value": 0}]
        curves.append({"property": prop, "keys": keys})
    return {"name": name, "length": length, "loop": loop, "curves": curves}


def eased(length, values, times=None):
    """Points at evenly spread (or given) shares of the clip."""
    times = times or [i / (len(values) - 1) for i in range(len(values))]
    return [(length * t, v) for t, v in zip(times, values)]


def clips():
    out = []
    # 0 swimming: the tail wave travels head to tail, fins paddle.
    L = 1.0
    out.append(clip("swimming", L, True, 1, {
        "waveAmplitude": [(0, 0.075), (L, 0.075)],
        "finLeft": wave(L, 1, 8, 14),
        "finRight": wave(L, 1, 8, 14, math.pi),
        "lift": wave(L, 1, 0, 0.006),
    }))
    # 1 amazed: a start, fins flared, a small hop and a quiver.
    L = 1.2
    out.append(clip("amazed", L, False, 2, {
        "waveAmplitude": eased(L, [0.06, 0.02, 0.02, 0.06]),
        "squash": eased(L, [0, -0.12, 0.1, -0.04, 0], [0, 0.15, 0.35, 0.6, 1]),
        "lift": eased(L, [0, 0.09, 0.05, 0], [0, 0.25, 0.6, 1]),
        "finLeft": eased(L, [0, 55, 50, 0], [0, 0.15, 0.7, 1]),
        "finRight": eased(L, [0, 55, 50, 0], [0, 0.15, 0.7, 1]),
        "lateral": wave(L, 4, 0, 0.03),
    }))
    # 2 backflip: a curl and a whole turn over the back.
    L = 1.4
    out.append(clip("backflip", L, False, 2, {
        "waveAmplitude": eased(L, [0.06, 0.02, 0.02, 0.06]),
        "vertical": eased(L, [0, 0.22, 0.22, 0], [0, 0.2, 0.75, 1]),
        "squash": eased(L, [0, -0.08, 0, 0.06, 0], [0, 0.15, 0.5, 0.85, 1]),
        "finLeft": eased(L, [0, 40, 40, 0]),
        "finRight": eased(L, [0, 40, 40, 0]),
    }, {"x": ("smooth", eased(L, [0, -20, -200, -345, -360], [0, 0.12, 0.45, 0.8, 1]))}))
    # 3 define: a proud puff, chin up, a firm nod.
    L = 1.5
    out.append(clip("define", L, False, 2, {
        "waveAmplitude": eased(L, [0.06, 0.03, 0.03, 0.06]),
        "squash": eased(L, [0, 0.1, 0.1, 0], [0, 0.25, 0.75, 1]),
        "finLeft": eased(L, [0, 35, 35, 0], [0, 0.2, 0.8, 1]),
        "finRight": eased(L, [0, 35, 35, 0], [0, 0.2, 0.8, 1]),
        "vertical": eased(L, [0, -0.08, 0.04, 0], [0, 0.3, 0.6, 1]),
    }, {"x": ("smooth", eased(L, [0, -18, 10, -6, 0], [0, 0.3, 0.55, 0.75, 1]))}))
    # 4 frightened: a shiver, squeezed small, rolling away.
    L = 1.0
    out.append(clip("frightened", L, False, 3, {
        "waveAmplitude": eased(L, [0.05, 0.02, 0.02, 0.05]),
        "lateral": wave(L, 6, 0, 0.07),
        "squash": eased(L, [0, -0.14, -0.14, 0], [0, 0.1, 0.8, 1]),
        "roll": eased(L, [0, 18, -12, 8, 0]),
        "finLeft": eased(L, [0, -20, -20, 0]),
        "finRight": eased(L, [0, -20, -20, 0]),
    }))
    # 5 happily: bouncing with a fast, happy tail.
    L = 1.6
    out.append(clip("happily", L, False, 4, {
        "waveAmplitude": [(0, 0.08), (L, 0.08)],
        "lift": wave(L, 2, 0, 0.06),
        "squash": wave(L, 2, 0, 0.06),
        "roll": wave(L, 2, 0, 12),
        "finLeft": wave(L, 4, 20, 20),
        "finRight": wave(L, 4, 20, 20),
    }))
    # 6 happysmile: a sway from side to side with flapping fins.
    L = 1.4
    out.append(clip("happysmile", L, False, 2, {
        "waveAmplitude": [(0, 0.06), (L, 0.06)],
        "roll": wave(L, 2, 0, 20),
        "lateral": wave(L, 2, 0, 0.08, math.pi),
        "finLeft": wave(L, 3, 25, 25),
        "finRight": wave(L, 3, 25, 25, math.pi),
    }))
    # 7 rotation: a whole turn about the upright axis.
    L = 1.5
    out.append(clip("rotation", L, False, 2, {
        "waveAmplitude": [(0, 0.07), (L, 0.07)],
        "lateral": eased(L, [0, -0.12, -0.12, 0], [0, 0.2, 0.8, 1]),
        "finLeft": eased(L, [0, 30, 30, 0]),
        "finRight": eased(L, [0, 30, 30, 0]),
    }, {"y": ("smooth", eased(L, [0, 30, 180, 330, 360], [0, 0.15, 0.5, 0.85, 1]))}))
    # 8 sayhello: a friendly wave of the right fin, a tilt toward the viewer.
    L = 1.6
    out.append(clip("sayhello", L, False, 2, {
        "waveAmplitude": [(0, 0.05), (L, 0.05)],
        "finRight": eased(L, [0, 70, 20, 70, 20, 70, 0], [0, 0.15, 0.3, 0.45, 0.6, 0.75, 1]),
        "finLeft": eased(L, [0, 15, 15, 0]),
        "roll": eased(L, [0, -14, -14, 0], [0, 0.2, 0.8, 1]),
    }))
    # 9 sleep: slow breathing, tilted, drifting.
    L = 4.0
    out.append(clip("sleep", L, True, 1, {
        "waveAmplitude": [(0, 0.02), (L, 0.02)],
        "squash": wave(L, 1, 0, 0.035),
        "roll": [(0, 16), (L, 16)],
        "vertical": [(0, -0.05), (L, -0.05)],
        "lift": wave(L, 1, 0, 0.02, math.pi / 2),
        "finLeft": wave(L, 1, 5, 5),
        "finRight": wave(L, 1, 5, 5),
    }))
    # 10 think: head tilted, tail tapping, one fin to the chin.
    L = 2.0
    out.append(clip("think", L, False, 1, {
        "waveAmplitude": [(0, 0.03), (L, 0.03)],
        "roll": eased(L, [0, 12, 12, 0], [0, 0.2, 0.8, 1]),
        "vertical": eased(L, [0, 0.1, 0.04, 0.1, 0.04, 0], [0, 0.2, 0.4, 0.6, 0.8, 1]),
        "finRight": eased(L, [0, 60, 60, 0], [0, 0.2, 0.8, 1]),
    }, {"x": ("smooth", eased(L, [0, -10, -10, 0], [0, 0.2, 0.8, 1]))}))
    # 11 unhappy: drooping, a slow tail, fins down.
    L = 2.0
    out.append(clip("unhappy", L, False, 1, {
        "waveAmplitude": [(0, 0.03), (L, 0.03)],
        "vertical": eased(L, [0, -0.14, -0.14, 0], [0, 0.25, 0.75, 1]),
        "roll": eased(L, [0, 8, -8, 0]),
        "finLeft": eased(L, [0, -25, -25, 0], [0, 0.25, 0.75, 1]),
        "finRight": eased(L, [0, -25, -25, 0], [0, 0.25, 0.75, 1]),
    }, {"x": ("smooth", eased(L, [0, 12, 12, 0], [0, 0.25, 0.75, 1]))}))
    # 12 wavehand: the left fin waves high.
    L = 1.6
    out.append(clip("wavehand", L, False, 2, {
        "waveAmplitude": [(0, 0.05), (L, 0.05)],
        "finLeft": eased(L, [0, 80, 30, 80, 30, 80, 0], [0, 0.15, 0.3, 0.45, 0.6, 0.75, 1]),
        "roll": eased(L, [0, 14, 14, 0], [0, 0.2, 0.8, 1]),
        "lift": eased(L, [0, 0.03, 0.03, 0]),
    }))
    # 13 the vertical bend: the tail curls up and back.
    L = 0.8
    out.append(clip("bend_vertical", L, False, 1, {
        "waveAmplitude": eased(L, [0.06, 0.02, 0.06]),
        "vertical": eased(L, [0, 0.3, 0.26, 0], [0, 0.3, 0.7, 1]),
        "squash": eased(L, [0, -0.06, 0], [0, 0.3, 1]),
    }))
    # 14, 15 the bends to the left and to the right, held for a turn.
    for name, sign in (("bend_left", -1), ("bend_right", 1)):
        L = 0.8
        out.append(clip(name, L, False, 1, {
            "waveAmplitude": eased(L, [0.06, 0.02, 0.02, 0.06], [0, 0.25, 0.75, 1]),
            "lateral": eased(L, [0, 0.32 * sign, 0.3 * sign, 0], [0, 0.3, 0.75, 1]),
            "roll": eased(L, [0, 10 * sign, 10 * sign, 0], [0, 0.3, 0.75, 1]),
            "finLeft": eased(L, [0, 30 if sign > 0 else 5, 0]),
            "finRight": eased(L, [0, 30 if sign < 0 else 5, 0]),
        }))
    return out


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Animation", "Fish")
    os.makedirs(root, exist_ok=True)
    paths = []
    for c in clips():
        with open(os.path.join(root, c["name"] + ".json"), "w") as f:
            # One curve a line: small files that still read well in a diff.
            head = {k: c[k] for k in ("name", "length", "loop")}
            f.write(json.dumps(head)[:-1] + ',\n "curves": [\n')
            f.write(",\n".join("  " + json.dumps(curve, separators=(",", ":")) for curve in c["curves"]))
            f.write("\n ]}\n")
        paths.append("Animation/Fish/" + c["name"])
    with open(os.path.join(root, "FishClips.json"), "w") as f:
        json.dump({"clips": paths}, f, indent=1)
        f.write("\n")
    print("wrote", len(paths), "clips to", os.path.normpath(root))


if __name__ == "__main__":
    main()
