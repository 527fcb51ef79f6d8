#!/usr/bin/env bash
# Builds the fuzz programs in the sanitizer build (the asan preset: clang with libFuzzer's
# coverage, AddressSanitizer and UBSan) and runs each for a fixed time, seeded from the
# shipped files in assets/ and the kept crash cases in tools/fuzz/corpus/<target>/. A
# crash stops the script with a non-zero code; its input is left in build/asan/fuzz/
# artifacts/ to be fixed and then kept in the corpus folder, which the normal unit tests
# replay (FuzzCorpus).
#   tools/fuzz/run.sh [seconds per target, default 20] [target ...]
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/../.." && pwd)
SECONDS_EACH=${1:-20}
shift || true
TARGETS=("$@")
[ ${#TARGETS[@]} -eq 0 ] && TARGETS=(csv record dealtext template anim inputscript inputscriptfile remotevalues remoteadsettings sdksettings
  whitelist promotion address)

bash "$ROOT/scripts/install-deps.sh"
cd "$ROOT"
cmake --preset asan >/dev/null
cmake --build --preset asan -j"${JOBS:-3}" --target $(printf '%s_fuzz ' "${TARGETS[@]}")
PROGRAMS="$ROOT/build/asan/tools/fuzz"
BUILD="$ROOT/build/asan/fuzz"

# Seeds from the shipped files, per reader.
seeds() {
  case "$1" in
    csv) ls "$ROOT"/assets/csv/*.csv ;;
    record) ls "$ROOT"/assets/Data/User.json "$ROOT"/tools/fuzz/seeds/record/* 2>/dev/null ;;
    dealtext) ls "$ROOT"/assets/Data/levels.json "$ROOT"/assets/Data/CustomLevel.json ;;
    template) ls "$ROOT"/assets/UIPrefab/*.json "$ROOT"/assets/GamePrefab/*.json ;;
    anim) grep -rlE '"(curves|states)"' "$ROOT"/assets --include=*.json || true ;;
    sdksettings) ls "$ROOT"/assets/Json/SdkSettings.json "$ROOT"/tools/fuzz/seeds/sdksettings/* 2>/dev/null ;;
    *) ls "$ROOT"/tools/fuzz/seeds/"$1"/* 2>/dev/null ;;
  esac
}

mkdir -p "$BUILD/artifacts"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:symbolize=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The targets run side by side (each is one process on one core), so the whole
# run takes about SECONDS_EACH however many targets there are.
pids=()
for t in "${TARGETS[@]}"; do
  work="$BUILD/corpus/$t"
  mkdir -p "$work"
  while read -r f; do [ -n "$f" ] && cp "$f" "$work/seed_$(basename "$f")"; done < <(seeds "$t")
  cp "$ROOT"/tools/fuzz/corpus/"$t"/* "$work"/ 2>/dev/null || true
  "$PROGRAMS/${t}_fuzz" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$BUILD/artifacts/${t}-" "$work" 2>"$BUILD/$t.log" &
  pids+=($!)
done
status=0
for i in "${!TARGETS[@]}"; do
  t=${TARGETS[$i]}
  echo "== $t: ${SECONDS_EACH}s"
  if ! wait "${pids[$i]}"; then
    echo "!! $t found a failure (log: $BUILD/$t.log, input: $BUILD/artifacts/${t}-*)"
    tail -40 "$BUILD/$t.log"
    status=1
  else
    grep -E "stat::number_of_executed_units|cov:" "$BUILD/$t.log" | tail -2
  fi
done
exit $status
