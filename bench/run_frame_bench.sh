#!/usr/bin/env bash
# Frame times of the full tank on the software renderer under Xvfb: every
# plant on, 50 fish over every species that is drawn (or BENCH_SPECIES),
# bubbles at their default count. Prints mean, median, p95 and max.
# usage: bench/run_frame_bench.sh [BUILD_DIR] [FRAMES] [WIDTHxHEIGHT]
#   e.g. bench/run_frame_bench.sh build 300 1920x1080
set -euo pipefail
BUILD=${1:-build}
FRAMES=${2:-300}
SIZE=${3:-1280x720}
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 ${SIZE}x24" "$0" "$BUILD" "$FRAMES" "$SIZE"
fi
cache=$(mktemp -d)
trap 'rm -rf "$cache"' EXIT
"$here/full_tank_settings.sh" "$cache"
XDG_CACHE_HOME=$cache TIDELUME_NO_MESSAGE_BOXES=1 SDL_AUDIODRIVER=dummy \
  "$BUILD/tidelume_frame_bench" "$FRAMES"
