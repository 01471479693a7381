#!/usr/bin/env bash
# Builds the libFuzzer targets of the files layer (preset "fuzz": clang with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each of them for a bounded time, all at once, starting
# from the seeds in tests/fuzz/corpus/<target>. Fails on any crash, leak, timeout, broken
# property or sanitizer report; the input that caused it is kept under build/fuzz/artifacts.
#
#   scripts/fuzz.sh [seconds per target, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
targets=(keyvalue number settings racesave racelog netmessage)

echo "=== fuzz build ==="
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"

out=build/fuzz/runs
rm -rf "$out"
mkdir -p "$out" build/fuzz/artifacts
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

echo "=== fuzzing, ${seconds} s per target ==="
pids=()
for t in "${targets[@]}"; do
  # New inputs go to a corpus of the build; the seeds in the source tree stay as they are.
  mkdir -p "build/fuzz/corpus/$t"
  dict=()
  if [ -f "tests/fuzz/$t.dict" ]; then
    dict=(-dict="tests/fuzz/$t.dict")
  fi
  "build/fuzz/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="build/fuzz/artifacts/$t-" "${dict[@]}" \
    "build/fuzz/corpus/$t" "tests/fuzz/corpus/$t" >"$out/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  status=0
  wait "${pids[$i]}" || status=$?
  log="$out/$t.log"
  if [ "$status" -ne 0 ] || grep -qE "ERROR: |runtime error:|property broken" "$log"; then
    echo "FAILED: fuzz_$t (exit $status), log $log:" >&2
    tail -n 40 "$log" >&2
    failed=1
    continue
  fi
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
  coverage="$(grep -E '^#[0-9]+.*cov: ' "$log" | tail -n 1 | grep -oE 'cov: [0-9]+ ft: [0-9]+')"
  echo "fuzz_$t: ${runs:-?} runs, ${coverage:-no coverage figures}"
done
exit "$failed"
