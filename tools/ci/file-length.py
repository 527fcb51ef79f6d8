#!/usr/bin/env python3
"""Checks that no source file of the repository is longer than a bound (800 lines).

Every .cpp and .h under the source root is counted, tests/ included; the build
folders, the version control folder and assets/ (data the game loads, some of it
generated) are not source. A file over the bound fails the check, named with its
length, so that a long file is split along its own seams before it grows further.

Usage: file-length.py --root SOURCE_DIR [--max LINES]
       file-length.py --self-test   (checks the check on a small tree of its own)
"""
import argparse
import os
import sys
import tempfile

EXTENSIONS = (".cpp", ".h")
# Top folders that hold no source of ours.
SKIPPED_TOP = {".git", "assets"}


def skipped(top):
    return top in SKIPPED_TOP or top.startswith("build") or top.startswith(".")


def long_files(root, limit):
    found = []
    for entry in sorted(os.listdir(root)):
        path = os.path.join(root, entry)
        if os.path.isdir(path):
            if skipped(entry):
                continue
            walk = os.walk(path)
        elif entry.endswith(EXTENSIONS):
            walk = [(root, [], [entry])]
        else:
            continue
        for folder, dirs, files in walk:
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(EXTENSIONS):
                    continue
                full = os.path.join(folder, name)
                with open(full, "rb") as f:
                    lines = sum(1 for _ in f)
                if lines > limit:
                    found.append((os.path.relpath(full, root), lines))
    return found


def self_test():
    with tempfile.TemporaryDirectory() as root:
        def write(rel, lines):
            full = os.path.join(root, rel)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write("x\n" * lines)
        write("a/at_bound.cpp", 800)
        write("a/b/over.h", 801)
        write("tests/over_test.cpp", 900)
        write("a/notes.txt", 5000)
        write("assets/Data/table.cpp", 5000)
        write("build/debug/gen.cpp", 5000)
        got = long_files(root, 800)
        want = [("a/b/over.h", 801), ("tests/over_test.cpp", 900)]
        if got != want:
            print(f"file length: self-test FAILED: found {got}, expected {want}", file=sys.stderr)
            return 1
    print("file length: self-test passed")
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root")
    parser.add_argument("--max", type=int, default=800)
    parser.add_argument("--self-test", action="store_true")
    args = parser.parse_args()
    if args.self_test:
        return self_test()
    if not args.root:
        parser.error("--root is required")
    found = long_files(args.root, args.max)
    if found:
        print(f"file length: FAILED: {len(found)} source files over {args.max} lines "
              "(split each along its own seams)", file=sys.stderr)
        for path, lines in found:
            print(f"  {path}: {lines} lines", file=sys.stderr)
        return 1
    print(f"file length: every source file has at most {args.max} lines")
    return 0


if __name__ == "__main__":
    sys.exit(main())
