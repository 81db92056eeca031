#!/usr/bin/env bash
# Frame times of the full tank on the software renderer under Xvfb: every
# plant on, 50 fish, bubbles at their default count.
# usage: bench/run_frame_bench.sh [BUILD_DIR] [FRAMES]
set -euo pipefail
BUILD=${1:-build}
FRAMES=${2:-300}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$BUILD" "$FRAMES"
fi
cache=$(mktemp -d)
trap 'rm -rf "$cache"' EXIT
mkdir -p "$cache/tidelume"
{
  echo "[Fish Number]"
  # 50 fish, spread over the species given (default: six of them).
  set -- ${BENCH_SPECIES:-3 5 6 17 23 24}
  per=$((50 / $#)); extra=$((50 % $#))
  for n in $(seq 0 24); do
    count=0
    for s in "$@"; do
      if [ "$s" -eq "$n" ]; then
        count=$per
        if [ "$extra" -gt 0 ]; then count=$((count + 1)); extra=$((extra - 1)); fi
      fi
    done
    echo "Fish$n=$count"
  done
  echo "[Plants Number]"
  for n in $(seq 0 16); do echo "Plants$n=1"; done
} >"$cache/tidelume/Tidelume.ini"
XDG_CACHE_HOME=$cache TIDELUME_NO_MESSAGE_BOXES=1 "$BUILD/tidelume_frame_bench" "$FRAMES"
