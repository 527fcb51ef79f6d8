#!/usr/bin/env bash
# Checks that every tracked C++ source and header is laid out as the project's
# .clang-format says: prints each file that differs from clang-format's output
# (with the first lines of the difference) and fails if there is any.
# Layouts differ between clang-format versions; the project's is version 14.
#
# Usage: tools/ci/format-check.sh          check (exit 1 when a file differs)
#        tools/ci/format-check.sh --fix    rewrite the files in place
# CLANG_FORMAT=... picks the program (default clang-format-14, else clang-format);
# JOBS=N runs N at a time (default 4).
set -euo pipefail
cd "$(dirname "$0")/../.."
JOBS="${JOBS:-4}"
if [[ -z "${CLANG_FORMAT:-}" ]]; then
  CLANG_FORMAT="$(command -v clang-format-14 || command -v clang-format || true)"
fi
if [[ -z "$CLANG_FORMAT" ]]; then
  echo "format check: clang-format not found (install clang-format-14)" >&2
  exit 2
fi
version="$("$CLANG_FORMAT" --version)"
if [[ "$version" != *"version 14."* ]]; then
  echo "format check: warning: $version is not version 14; its layout may differ" >&2
fi

# The project's own C++ files (build/ is never tracked).
mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.hpp' '*.cc' | grep -v '^build/')

if [[ "${1:-}" == "--fix" ]]; then
  printf '%s\0' "${files[@]}" | xargs -0 -P "$JOBS" -n 16 "$CLANG_FORMAT" -i --style=file
  echo "format: ${#files[@]} files formatted"
  exit 0
fi

check() {  # $1: file; prints its name and the start of the difference when it is not formatted
  local out
  if ! out="$("$CLANG_FORMAT" --style=file "$1" | diff -u "$1" - 2>&1)"; then
    printf 'NOT FORMATTED %s\n%s\n' "$1" "$(sed -n '3,12p' <<<"$out")"
    return 1
  fi
}
export -f check
export CLANG_FORMAT

if ! printf '%s\0' "${files[@]}" | xargs -0 -P "$JOBS" -I{} bash -c 'check "$1"' _ {}; then
  echo "format check: FAILED (run tools/ci/format-check.sh --fix, or clang-format -i on the files above)"
  exit 1
fi
echo "format check: all ${#files[@]} files match .clang-format"
