#!/usr/bin/env python3
"""Writes the card paths of the win celebration as path templates.

Each template is a root with a child "PathPoints" whose children are the points of
a closed curve, in order, evenly spaced along it, in canvas units about the centre
of a 1080x1920 portrait screen (y up). The cards step along these points, so the
spacing sets their speed; 728 points (52 x 14) spread the 52 cards round the loop
with the last eleven between the first ones.

    python3 tools/resultpaths/make_result_paths.py   # rewrites assets/Solitaire/...
"""
import json
import math
import os

POINTS = 728
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Solitaire", "PathEditorData", "PathPrefabs",
                   "ResultPath")


def heart(t):
    x = 16 * math.sin(t) ** 3
    y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
    return 25 * x, 25 * y + 120


def eight(t):
    # A figure eight standing upright, filling the portrait screen.
    return 760 * math.sin(t) * math.cos(t), 640 * math.sin(t) + 40


def flower(t):
    r = 400 * (0.72 + 0.28 * math.cos(5 * t))
    return r * math.sin(t), r * math.cos(t) + 60


def resample(curve, count):
    fine = [curve(2 * math.pi * i / 20000) for i in range(20001)]
    lengths = [0.0]
    for a, b in zip(fine, fine[1:]):
        lengths.append(lengths[-1] + math.dist(a, b))
    total = lengths[-1]
    out, j = [], 0
    for k in range(count):
        target = total * k / count
        while lengths[j + 1] < target:
            j += 1
        span = lengths[j + 1] - lengths[j]
        f = 0 if span == 0 else (target - lengths[j]) / span
        (x0, y0), (x1, y1) = fine[j], fine[j + 1]
        out.append((round(x0 + (x1 - x0) * f, 1), round(y0 + (y1 - y0) * f, 1)))
    return out


def template(name, points):
    return {
        "name": name,
        "components": [{"type": "Transform"}],
        "children": [{
            "name": "PathPoints",
            "components": [{"type": "Transform"}],
            "children": [{"name": "P%03d" % i, "components": [{"type": "Transform", "localPosition": [x, y, 0]}]}
                         for i, (x, y) in enumerate(points)],
        }],
    }


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, curve in (("Path_Heart", heart), ("Path_Eight", eight), ("Path_Flower", flower)):
        with open(os.path.join(OUT, name + ".json"), "w") as f:
            json.dump(template(name, resample(curve, POINTS)), f, separators=(",", ":"))
            f.write("\n")


if __name__ == "__main__":
    main()
