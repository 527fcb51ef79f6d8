#!/usr/bin/env python3
"""Checks a game binary for the developer tools' own strings.

--absent (release and test builds): none of them may be in the binary, so that a
build without the developer option carries none of the cheat panel's code or texts.
--present (the developer build): all of them must be, which keeps the list of
strings true to the code it stands for.
"""
import sys

# Texts that only the cheat panel and the developer toolkit hold.
MARKERS = [
    b"CodeVersion: 38",
    b"UIPrefab/GMTool/GMToolUI",
    b"UIPrefab/GMTool/SpotlightTest",
    b"UIPrefab/GMTool/TestAD",
    b"GMTool: unknown command",
]


def main() -> int:
    if len(sys.argv) != 3 or sys.argv[2] not in ("--absent", "--present"):
        print("usage: devtools-strings.py <binary> --absent|--present", file=sys.stderr)
        return 2
    with open(sys.argv[1], "rb") as f:
        data = f.read()
    found = [m.decode() for m in MARKERS if m in data]
    if sys.argv[2] == "--absent" and found:
        print("developer-tool strings in a build without them:", ", ".join(found))
        return 1
    missing = [m.decode() for m in MARKERS if m not in data]
    if sys.argv[2] == "--present" and missing:
        print("developer-tool strings missing from the developer build:", ", ".join(missing))
        return 1
    print("ok:", sys.argv[2][2:], len(MARKERS), "strings")
    return 0


if __name__ == "__main__":
    sys.exit(main())
