#!/usr/bin/env bash
# Builds the fuzz programs with clang (libFuzzer, AddressSanitizer, UBSan) and runs each
# for a fixed time, seeded from the shipped files in assets/ and the kept crash cases in
# tools/fuzz/corpus/<target>/. A crash stops the script with a non-zero code; its input
# is left in build/fuzz/artifacts/ to be fixed and then kept in the corpus folder, which
# the normal unit tests replay (FuzzCorpus).
#   tools/fuzz/run.sh [seconds per target, default 20] [target ...]
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/../.." && pwd)
SECONDS_EACH=${1:-20}
shift || true
TARGETS=("$@")
[ ${#TARGETS[@]} -eq 0 ] && TARGETS=(csv record dealtext template anim inputscript)

# Debian's clang 16 compiles this code; older ones do not. libFuzzer and the
# sanitizer runtimes come with libclang-rt-16-dev.
CXX_FUZZ=${CXX_FUZZ:-clang++-16}
missing=()
command -v "$CXX_FUZZ" >/dev/null || missing+=(clang-16)
dpkg-query -W -f='${Status}' libclang-rt-16-dev 2>/dev/null | grep -q "install ok installed" || missing+=(libclang-rt-16-dev)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing ${missing[*]} for the fuzz build"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

BUILD="$ROOT/build/fuzz"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" -DCMAKE_CXX_COMPILER="$CXX_FUZZ" \
  -DMARLUNE_FUZZ=ON -DMARLUNE_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j"${JOBS:-3}" --target $(printf '%s_fuzz ' "${TARGETS[@]}")

# Seeds from the shipped files, per reader.
seeds() {
  case "$1" in
    csv) ls "$ROOT"/assets/csv/*.csv ;;
    record) ls "$ROOT"/assets/Data/User.json "$ROOT"/tools/fuzz/seeds/record/* 2>/dev/null ;;
    dealtext) ls "$ROOT"/assets/Data/levels.json "$ROOT"/assets/Data/CustomLevel.json ;;
    template) ls "$ROOT"/assets/UIPrefab/*.json "$ROOT"/assets/GamePrefab/*.json ;;
    anim) grep -rlE '"(curves|states)"' "$ROOT"/assets --include=*.json || true ;;
    inputscript) ls "$ROOT"/tools/fuzz/seeds/inputscript/* 2>/dev/null ;;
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
  "$BUILD/tools/fuzz/${t}_fuzz" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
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
