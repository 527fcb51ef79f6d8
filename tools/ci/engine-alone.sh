#!/usr/bin/env bash
# Compiles every source and header of engine/ with only engine/ visible as the
# include root: engine/ is copied into an empty folder and that folder is the one
# -I, so an include of any game header (framework/, solitaire/, app/, ...) fails.
# The window backend is included (its SDL2, SDL2_ttf and OpenGL headers come from
# the system). Syntax checks only: nothing is linked.
#
# Usage: tools/ci/engine-alone.sh   (JOBS=N compiles N files at a time; default 3)
set -euo pipefail
cd "$(dirname "$0")/../.."
JOBS="${JOBS:-3}"
CXX="${CXX:-c++}"

root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
cp -r engine "$root/engine"

# System libraries the engine uses; the repository itself is not on the path.
flags=(-std=c++20 -fsyntax-only -Wall -Wextra -Woverloaded-virtual -DMARLUNE_ASSET_DIR=\"/nonexistent\" -I"$root"
       $(pkg-config --cflags cairo cairo-ft freetype2 sdl2 SDL2_ttf epoxy cpp-httplib liburiparser))

# One translation unit per header too, so a header no source includes is checked.
mkdir -p "$root/headers"
(cd "$root" && find engine -name '*.h' | sort) | while read -r h; do
  unit="$root/headers/$(echo "$h" | tr '/' '_').cpp"
  printf '#include "%s"\n' "$h" > "$unit"
done

check() {  # $1: file to compile; prints its name and errors when it fails
  local log
  if ! log="$("$CXX" "${flags[@]}" "$1" 2>&1)"; then
    printf 'FAILED %s\n%s\n' "${1#"$root"/}" "$(grep -E 'error|fatal' <<<"$log" | head -5 | sed "s#${root}/##g")"
    return 1
  fi
}
export -f check
export CXX root
export flags_text="${flags[*]}"

units="$( (find "$root/engine" -name '*.cpp'; find "$root/headers" -name '*.cpp') | sort)"
count=$(wc -l <<<"$units")
echo "engine alone: compiling $count files with only engine/ on the include path"
if ! xargs -P "$JOBS" -I{} bash -c 'flags=($flags_text); check "$1"' _ {} <<<"$units"; then
  echo "engine alone: FAILED (an engine file includes something outside engine/, or does not compile alone)"
  exit 1
fi
echo "engine alone: all $count files compile with only engine/ visible"
