#!/usr/bin/env python3
"""Checks that every #include of the game stays on the floors its library declares.

The graph comes from the build (layers.json, written by layers.cmake): each library
with its files and the libraries it declares. A file may include headers of its own
library and of every library reachable through the declared ones. Any other include
of a repository file fails the check, naming the file, the line and the header. The
graph's exceptions (upward calls not yet made seams) are accepted, and each must
still be used, so the list can only shrink.

Usage: layers.py --root SOURCE_DIR --graph BUILD/layers.json [--stamp FILE]
"""
import argparse
import json
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def reachable(layers, start):
    seen, todo = set(), [start]
    while todo:
        name = todo.pop()
        for dep in layers[name]["depends"]:
            if dep in layers and dep not in seen:
                seen.add(dep)
                todo.append(dep)
    return seen


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--graph", required=True)
    parser.add_argument("--stamp")
    args = parser.parse_args()

    with open(args.graph, encoding="utf-8") as f:
        graph = json.load(f)
    layers = graph["layers"]
    exceptions = {tuple(e.split(">")) for e in graph.get("exceptions", [])}
    owner = {}
    for name, layer in layers.items():
        for path in layer["files"]:
            owner[path] = name
    allowed = {name: reachable(layers, name) | {name} for name in layers}

    # The floors the repository's top folders belong to: an include of a file there
    # that no library holds is an error too (a header outside every floor).
    floor_dirs = {path.split("/")[0] for path in owner}

    errors, used = [], set()
    for path, name in sorted(owner.items()):
        full = os.path.join(args.root, path)
        with open(full, encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                header = match.group(1)
                local = os.path.normpath(os.path.join(os.path.dirname(path), header))
                target = local if local in owner else os.path.normpath(header)
                if target not in owner:
                    if target.split("/")[0] in floor_dirs and os.path.exists(os.path.join(args.root, target)):
                        errors.append(f"{path}:{number}: includes \"{header}\", which no library holds")
                    continue
                to = owner[target]
                if to in allowed[name]:
                    continue
                if (name, to) in exceptions:
                    used.add((name, to))
                    continue
                errors.append(f"{path}:{number}: {name} includes \"{header}\" of {to}, "
                              f"which it does not declare")
    for edge in sorted(exceptions - used):
        errors.append(f"layers.cmake: the exception {edge[0]}>{edge[1]} is no longer used: remove it")

    if errors:
        print("layers: FAILED", file=sys.stderr)
        for e in errors:
            print("  " + e, file=sys.stderr)
        return 1
    if args.stamp:
        with open(args.stamp, "w", encoding="utf-8") as f:
            f.write("ok\n")
    files = len(owner)
    print(f"layers: {files} files in {len(layers)} libraries include only what their library declares"
          + (f" ({len(exceptions)} upward exceptions left)" if exceptions else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
