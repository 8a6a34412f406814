#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build, one after another, each on a copy of its seeds.
# Usage: fuzz/run.sh BUILD_DIR OUT_DIR [libFuzzer options...]
#   e.g. fuzz/run.sh build-fuzz fuzz-out -max_total_time=60
# Each target works in OUT_DIR/<target>/: corpus/ (seeds and what the fuzzer adds), fuzz.log,
# and any crash, leak or timeout input. Set FUZZ_TARGETS to run only some targets.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 BUILD_DIR OUT_DIR [libFuzzer options...]" >&2
  exit 2
fi
build=$1
out=$2
shift 2

targets=${FUZZ_TARGETS:-$(cd "$build/fuzz" && ls ./*_fuzzer | sed 's|^\./||; s|_fuzzer$||')}
for target in $targets; do
  work="$out/$target"
  mkdir -p "$work/corpus"
  while IFS= read -r folder; do
    [ -n "$folder" ] && find "$folder" -maxdepth 1 -type f -exec cp -p -t "$work/corpus" {} +
  done <"$build/fuzz/${target}_seeds.txt"
  echo "== $target"
  # A sanitizer report or a failed check stops the run with a non-zero status; the end of the log
  # holds the statistics.
  status=0
  ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1} \
    "$build/fuzz/${target}_fuzzer" -print_final_stats=1 -artifact_prefix="$work/" "$@" \
    "$work/corpus" >"$work/fuzz.log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::(number_of_executed_units|average_exec_per_sec)|SUMMARY)' \
    "$work/fuzz.log" || true
  if [ "$status" -ne 0 ]; then
    echo "$target: the fuzzer found a fault; see $work/fuzz.log" >&2
    exit 1
  fi
done
