#!/usr/bin/env python3
"""Which sources clang-tidy must look at again: tools/ci/tidy.sh's cache.

A source's key is a hash of everything its clang-tidy run depends on: the
clang-tidy program's version, the project's .clang-tidy, the header filter, the
compile command and the source as the preprocessor gives it, comments kept (the
code of every header it includes, and the NOLINT marks). Paths inside the
checkout are hashed relative to it, so a clone elsewhere has the same keys.
A key found in the cache folder was checked with no findings, by a run that
found none anywhere: its source is skipped.

Usage: tidy-keys.py DB ROOT CACHE KEYS_OUT CLANG_TIDY HEADER_FILTER JOBS FILE...
Prints the sources to check (one a line) and writes their keys to KEYS_OUT, to be
added to the cache once the run finds nothing. A source whose preprocessing fails
is always checked (and gets no key).
"""
import concurrent.futures
import hashlib
import json
import os
import shlex
import subprocess
import sys

# Flags of the compile that write files or name its output: left out of the
# preprocessor's command.
DROP_WITH_VALUE = {"-o", "-MF", "-MT", "-MQ"}
DROP = {"-c", "-MD", "-MMD"}


def preprocess_command(entry):
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    out, skip = [], False
    for a in args:
        if skip:
            skip = False
            continue
        if a in DROP_WITH_VALUE:
            skip = True
            continue
        if a in DROP:
            continue
        out.append(a)
    return out + ["-E", "-C", "-o", "-"]


def key(entry, root, common):
    cmd = preprocess_command(entry)
    try:
        text = subprocess.run(cmd, cwd=entry["directory"], capture_output=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return None
    h = hashlib.sha256(common)
    h.update(" ".join(cmd).replace(root, "<root>").encode())
    h.update(b"\0")
    h.update(text.replace(root.encode(), b"<root>"))
    return h.hexdigest()


def main():
    db, root, cache, keys_out, clang_tidy, header_filter, jobs = sys.argv[1:8]
    files = sys.argv[8:]
    entries = {}
    for entry in json.load(open(db)):
        path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        entries.setdefault(path, entry)
    version = subprocess.run([clang_tidy, "--version"], capture_output=True).stdout
    config = open(os.path.join(root, ".clang-tidy"), "rb").read()
    common = b"\0".join([version, config, header_filter.replace(root, "<root>").encode()]) + b"\0"
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, int(jobs))) as pool:
        paths = [os.path.normpath(os.path.join(root, f)) for f in files]
        found = list(pool.map(lambda p: key(entries[p], root, common) if p in entries else None, paths))
    with open(keys_out, "w") as out:
        for f, k in zip(files, found):
            if k and os.path.exists(os.path.join(cache, k)):
                continue
            print(f)
            if k:
                out.write(k + "\n")


if __name__ == "__main__":
    main()
