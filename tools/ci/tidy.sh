#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over every source of the debug
# build's compile_commands.json (configuring build/debug when it has none):
# the project's own files only, warnings shown for the project's own headers
# (build/ and system or library headers are left out). Each warning is printed
# once; the script fails on any warning or error.
#
# Usage: tools/ci/tidy.sh [FILE...]   (no files: every source of the build)
# JOBS=N runs N clang-tidy processes at a time (default: the number of cores);
# CLANG_TIDY=... picks the program (default clang-tidy-14, else clang-tidy).
# Sources a run with no findings checked are remembered (tools/ci/tidy-keys.py),
# in TIDY_CACHE (default ~/.cache/marlune-tidy): a later run, in any clone,
# skips those whose code, included headers, command and checks are the same.
# TIDY_CACHE=off checks every source.
set -euo pipefail
cd "$(dirname "$0")/../.."
root="$PWD"
JOBS="${JOBS:-$(nproc)}"
if [[ -z "${CLANG_TIDY:-}" ]]; then
  CLANG_TIDY="$(command -v clang-tidy-14 || command -v clang-tidy || true)"
fi
if [[ -z "$CLANG_TIDY" ]]; then
  echo "tidy: clang-tidy not found (install clang-tidy-14)" >&2
  exit 2
fi

build=build/debug
if [[ ! -f "$build/compile_commands.json" ]]; then
  cmake --preset debug >/dev/null
fi

# Folders of the project's own code (every tracked top-level folder with C++ in it).
dirs="$(git ls-files -- '*.cpp' '*.h' | cut -d/ -f1 | grep -v '^build$' | sort -u | paste -sd'|')"
header_filter="^${root}/(${dirs})/"

# The database clang-tidy reads: the build's, with each unity unit (the test programs
# compile their sources several to a unit) opened into one entry per source it
# includes, so every test file is checked on its own with its unit's command.
db="$(mktemp -d)"
python3 - "$build/compile_commands.json" "$db/compile_commands.json" <<'PY'
import json, re, sys
out = []
for entry in json.load(open(sys.argv[1])):
    unit = entry["file"]
    if re.search(r"/Unity/unity_[^/]*\.cxx$", unit):
        for src in re.findall(r'^#include "([^"]+)"', open(unit).read(), re.M):
            out.append(dict(entry, file=src, command=entry["command"].replace(unit, src)))
    else:
        out.append(entry)
json.dump(out, open(sys.argv[2], "w"), indent=1)
PY

if [[ $# -gt 0 ]]; then
  files=("$@")
else
  mapfile -t files < <(python3 - "$db/compile_commands.json" "$root" <<'PY'
import json, os, sys
root = sys.argv[2]
seen = set()
for entry in json.load(open(sys.argv[1])):
    path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    rel = os.path.relpath(path, root)
    if rel.startswith("..") or rel.startswith("build" + os.sep) or path in seen:
        continue
    seen.add(path)
    print(path)
PY
)
fi

log="$(mktemp)"
keys="$(mktemp)"
todo_list="$(mktemp)"
trap 'rm -f "$log" "$keys" "$todo_list"; rm -rf "$db"' EXIT
start=$(date +%s)
cache="${TIDY_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/marlune-tidy}"
todo=("${files[@]}")
if [[ "$cache" != off ]]; then
  # Should the keys not be worked out, every source is checked (and none remembered).
  if mkdir -p "$cache" && python3 tools/ci/tidy-keys.py "$db/compile_commands.json" "$root" "$cache" "$keys" \
    "$CLANG_TIDY" "$header_filter" "$JOBS" "${files[@]}" >"$todo_list"; then
    mapfile -t todo <"$todo_list"
  else
    echo "tidy: the cache's keys could not be worked out: every source is checked"
    : >"$keys"
  fi
fi
echo "tidy: ${#files[@]} files, $((${#files[@]} - ${#todo[@]})) unchanged since a clean check; $JOBS at a time"
status=0
# -Wno-unknown-warning-option: the build's GCC-only warning flags mean nothing to clang.
if [[ ${#todo[@]} -gt 0 ]]; then
  printf '%s\0' "${todo[@]}" | xargs -0 -P "$JOBS" -n 2 "$CLANG_TIDY" -p "$db" --quiet \
    --header-filter="$header_filter" --extra-arg=-Wno-unknown-warning-option >"$log" 2>/dev/null || status=$?
fi

# One line per finding (a header's warning shows up once for each file including it).
findings="$(grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' "$log" | sed "s#^${root}/##" | sort -u || true)"
elapsed=$(( $(date +%s) - start ))
if [[ -n "$findings" ]]; then
  echo "$findings"
  echo "tidy: FAILED, $(wc -l <<<"$findings") findings in ${elapsed}s"
  exit 1
fi
if [[ $status -ne 0 ]]; then
  cat "$log"
  echo "tidy: FAILED (clang-tidy stopped with status $status) after ${elapsed}s"
  exit 1
fi
# A clean run: what it checked is remembered as checked.
if [[ "$cache" != off ]]; then
  while read -r k; do : >"$cache/$k"; done <"$keys"
fi
echo "tidy: no findings in ${#files[@]} files (${elapsed}s)"
