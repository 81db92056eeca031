#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer, UBSan) and runs
# each on its seed corpus, then for SECONDS more (default 30; longer runs:
# tests/fuzz/run.sh 600). New inputs go to build-fuzz/corpus/, findings to
# build-fuzz/findings/; the seeds in the repository are only read.
# usage: tests/fuzz/run.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/../.."
SECONDS_EACH=${1:-30}
shift || true
TARGETS=("$@")
[ ${#TARGETS[@]} -gt 0 ] || TARGETS=(profile bmp unscramble picture_header music own_picture)

cmake -S tests/fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j "$(nproc)" >/dev/null
mkdir -p build-fuzz/findings
failed=0
for target in "${TARGETS[@]}"; do
  corpus=build-fuzz/corpus/$target
  mkdir -p "$corpus"
  log=build-fuzz/$target.log
  # A target's own options, if it has any (tests/fuzz/TARGET.flags).
  extra=()
  [ -f "tests/fuzz/$target.flags" ] && read -ra extra <"tests/fuzz/$target.flags"
  if build-fuzz/fuzz_"$target" "$corpus" "tests/fuzz/corpus/$target" \
      -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -max_len=65536 "${extra[@]}" \
      -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$target-" >"$log" 2>&1; then
    runs=$(awk '/stat::number_of_executed_units/ { print $2 }' "$log")
    echo "fuzz_$target: ${runs:-?} runs in ${SECONDS_EACH} s, no finding"
  else
    echo "fuzz_$target: FAILED (see $log and build-fuzz/findings/)"
    tail -40 "$log"
    failed=1
  fi
done
exit "$failed"
