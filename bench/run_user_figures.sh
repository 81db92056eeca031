#!/usr/bin/env bash
# The figures a user gets from the full tank on the software renderer, each on
# an Xvfb of its own:
#  - memory after a minute at SIZE (default 1280x720), from
#    /proc/PID/smaps_rollup: Anonymous (the process's own memory: heap,
#    driver buffers, stacks; what the machine has to find room for), Pss
#    (its share of everything resident, shared library pages split between
#    the processes that map them) and Rss (every resident page it maps,
#    clean library pages the kernel can drop at any time included); and the
#    frames shown in that minute;
#  - the first frame of a user's first start (an empty driver shader cache)
#    and of a later start (the cache the first start left), at SIZE
#    (bench/run_startup_bench.sh, RUNS runs each);
#  - the frame benchmark at FRAME_SIZE (default 1920x1080,
#    bench/run_frame_bench.sh, 300 frames).
# usage: bench/run_user_figures.sh [BUILD_DIR] [DISPLAY_NUMBER]
#   DISPLAY_NUMBER  the first of two X display numbers it may use (N and
#                   N+1); by default Xvfb picks free ones
#   RUNS=9 SIZE=1280x720 FRAME_SIZE=1920x1080 MEMORY_SECONDS=60
set -euo pipefail
BUILD=$(cd "${1:-build}" && pwd)
FIRST_DISPLAY=${2:-}
RUNS=${RUNS:-9}
SIZE=${SIZE:-1280x720}
FRAME_SIZE=${FRAME_SIZE:-1920x1080}
MEMORY_SECONDS=${MEMORY_SECONDS:-60}
here=$(cd "$(dirname "$0")" && pwd)
SHIM=$BUILD/libtidelume_first_swap.so
[ -f "$SHIM" ] || { echo "missing $SHIM (build the tidelume_first_swap target)" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "missing Xvfb" >&2; exit 1; }
# The driver's cache is the one under each run's XDG_CACHE_HOME; no profile
# of the caller's changes what runs.
unset MESA_SHADER_CACHE_DIR MESA_GLSL_CACHE_DIR MESA_SHADER_CACHE_DISABLE MESA_GLSL_CACHE_DISABLE
work=$(mktemp -d)
export XDG_CONFIG_HOME=$work/config
mkdir "$XDG_CONFIG_HOME"
xpids=()
cpid=""
cleanup() {
  if [ -n "$cpid" ]; then kill "$cpid" 2>/dev/null; wait "$cpid" 2>/dev/null; fi
  for x in "${xpids[@]}"; do kill "$x" 2>/dev/null; wait "$x" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

# start_display NUMBER|"" WIDTHxHEIGHT: starts an Xvfb; its name goes to $started.
started=""
start_display() {
  local fd="$work/display-$2"
  if [ -n "$1" ]; then
    Xvfb ":$1" -screen 0 "${2}x24" -nolisten tcp >/dev/null 2>&1 &
    xpids+=($!)
    for _ in $(seq 1 100); do [ -S "/tmp/.X11-unix/X$1" ] && break; sleep 0.1; done
    kill -0 "${xpids[-1]}" 2>/dev/null && [ -S "/tmp/.X11-unix/X$1" ] ||
      { echo "Xvfb :$1 did not start (display taken?)" >&2; exit 1; }
    started=":$1"
  else
    Xvfb -displayfd 3 -screen 0 "${2}x24" -nolisten tcp 3>"$fd" >/dev/null 2>&1 &
    xpids+=($!)
    for _ in $(seq 1 100); do [ -s "$fd" ] && break; sleep 0.1; done
    [ -s "$fd" ] || { echo "Xvfb did not start" >&2; exit 1; }
    started=":$(cat "$fd")"
  fi
}

start_display "$FIRST_DISPLAY" "$SIZE"
display=$started
start_display "${FIRST_DISPLAY:+$((FIRST_DISPLAY + 1))}" "$FRAME_SIZE"
frame_display=$started

# Memory: a user's first start (a later one, whose driver cache is made, ends
# up within a megabyte of it).
cache=$work/cache
"$here/full_tank_settings.sh" "$cache"
swaps=$work/swaps
DISPLAY=$display XDG_CACHE_HOME=$cache TIDELUME_NO_MESSAGE_BOXES=1 SDL_AUDIODRIVER=dummy \
  SWAP_COUNT_FILE=$swaps LD_PRELOAD=$SHIM "$BUILD/tidelume" >/dev/null 2>&1 &
cpid=$!
sleep "$MEMORY_SECONDS"
kill -0 "$cpid" 2>/dev/null || { echo "the program ended before the minute was over" >&2; exit 1; }
rollup=$(cat "/proc/$cpid/smaps_rollup")
frames=$(tr -dc 0-9 <"$swaps" 2>/dev/null || echo 0)
kill "$cpid" 2>/dev/null; wait "$cpid" 2>/dev/null || true; cpid=""
echo "full tank at $SIZE, after $MEMORY_SECONDS s of a first start (/proc/PID/smaps_rollup):"
for key in Anonymous Pss Rss; do
  awk -v k="$key:" '$1 == k { printf "  %-10s %6.1f MB\n", k, $2 / 1024 }' <<<"$rollup"
done
awk -v f="${frames:-0}" -v s="$MEMORY_SECONDS" \
  'BEGIN { printf "  frames shown: %d (%.1f a second)\n", f, f / s }'

DISPLAY=$display "$here/run_startup_bench.sh" "$BUILD" "$RUNS" "$SIZE"
DISPLAY=$display STARTUP_CACHE=warm "$here/run_startup_bench.sh" "$BUILD" "$RUNS" "$SIZE"
DISPLAY=$frame_display "$here/run_frame_bench.sh" "$BUILD" 300 "$FRAME_SIZE"
