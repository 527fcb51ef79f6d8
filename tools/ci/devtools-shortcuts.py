#!/usr/bin/env python3
"""Checks that the game's developer key shortcuts exist only in developer builds.

The game itself takes no keys but the back key (through the event system); every
direct key read (engine::Input's key-down and key-up of this frame) in the game's
folders is a developer shortcut and must sit inside a block of the developer option
(#ifdef MARLUNE_DEVTOOLS or #if MARLUNE_DEVTOOLS, up to its #else or #endif).
"""
import pathlib
import re
import sys

KEY_READ = re.compile(r"\bInput::key(Down|Up|Held)?\w*\(")
OPEN_DEV = re.compile(r"^\s*#\s*(ifdef\s+MARLUNE_DEVTOOLS|if\s+(defined\s*\(?\s*)?MARLUNE_DEVTOOLS)")
OPEN_ANY = re.compile(r"^\s*#\s*if")
ELSE = re.compile(r"^\s*#\s*(else|elif)")
END = re.compile(r"^\s*#\s*endif")
SKIP = {"engine", "tests", "bench", "tools", "build", "klondike", "devtools", "assets", "scripts"}


def offenders(path: pathlib.Path):
    stack = []  # one entry per open #if: whether this branch is the developer one
    for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
        if OPEN_DEV.match(line):
            stack.append(True)
        elif OPEN_ANY.match(line):
            stack.append(False)
        elif ELSE.match(line) and stack:
            stack[-1] = False
        elif END.match(line) and stack:
            stack.pop()
        elif KEY_READ.search(line) and not any(stack):
            yield number, line.strip()


def main() -> int:
    root = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(".")
    found = []
    for path in sorted(root.rglob("*")):
        rel = path.relative_to(root)
        if path.suffix not in (".cpp", ".h") or not rel.parts or rel.parts[0] in SKIP:
            continue
        found += [f"{rel}:{n}: {text}" for n, text in offenders(path)]
    if found:
        print("key shortcuts outside the developer option:")
        print("\n".join(found))
        return 1
    print("ok: every key shortcut of the game is a developer build's")
    return 0


if __name__ == "__main__":
    sys.exit(main())
