#!/usr/bin/env bash
# CPU time per frame of the full tank and of a peer GL program (the `atlantis`
# hack of Debian's xscreensaver-gl-extra package), each alone on its own Xvfb
# of the same size: the client's CPU time (all its threads) plus the X
# server's, over the frames swapped in a measuring window after a warm-up.
# Frames are counted at glXSwapBuffers by a preloaded library. Prints both
# figures and their ratio (tank / peer). Run it on a quiet machine.
# usage: bench/run_side_by_side.sh [BUILD_DIR] [SECONDS] [WIDTHxHEIGHT]
#   PEER=/path/to/program  another peer (default the atlantis hack, -root)
set -euo pipefail
BUILD=${1:-build}
SECONDS_MEASURED=${2:-20}
SIZE=${3:-1920x1080}
WARMUP=${WARMUP:-8}
here=$(cd "$(dirname "$0")" && pwd)
SHIM=$(cd "$BUILD" && pwd)/libtidelume_first_swap.so
PEER=${PEER:-/usr/libexec/xscreensaver/atlantis}
[ -f "$SHIM" ] || { echo "missing $SHIM (build the tidelume_first_swap target)" >&2; exit 1; }
[ -x "$PEER" ] || { echo "missing $PEER (apt-get install xscreensaver-gl-extra)" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "missing Xvfb" >&2; exit 1; }
work=$(mktemp -d)
xpid=""
cpid=""
cleanup() {
  [ -n "$cpid" ] && kill "$cpid" 2>/dev/null && wait "$cpid" 2>/dev/null
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null && wait "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
hz=$(getconf CLK_TCK)

cpu_ticks() { # utime + stime of a process, all threads
  awk '{print $14 + $15}' "/proc/$1/stat"
}
swaps() { tr -d ' ' <"$1" 2>/dev/null || echo 0; }

# measure NAME COMMAND...: prints "NAME frames cpu_ms_per_frame client_ms server_ms"
measure() {
  local name=$1
  shift
  local fd="$work/display-$name" count="$work/swaps-$name"
  Xvfb -displayfd 3 -screen 0 "${SIZE}x24" -nolisten tcp 3>"$fd" 2>/dev/null &
  xpid=$!
  for _ in $(seq 1 100); do [ -s "$fd" ] && break; sleep 0.1; done
  local display=":$(cat "$fd")"
  DISPLAY=$display SWAP_COUNT_FILE=$count LD_PRELOAD=$SHIM "$@" >/dev/null 2>&1 &
  cpid=$!
  sleep "$WARMUP"
  local c0 x0 f0 c1 x1 f1
  c0=$(cpu_ticks "$cpid"); x0=$(cpu_ticks "$xpid"); f0=$(swaps "$count")
  sleep "$SECONDS_MEASURED"
  c1=$(cpu_ticks "$cpid"); x1=$(cpu_ticks "$xpid"); f1=$(swaps "$count")
  kill "$cpid" 2>/dev/null; wait "$cpid" 2>/dev/null || true; cpid=""
  kill "$xpid" 2>/dev/null; wait "$xpid" 2>/dev/null || true; xpid=""
  local frames=$((f1 - f0))
  if [ "$frames" -le 0 ]; then echo "$name: no frames swapped" >&2; exit 1; fi
  awk -v n="$name" -v f="$frames" -v c=$((c1 - c0)) -v x=$((x1 - x0)) -v hz="$hz" -v s="$SECONDS_MEASURED" 'BEGIN {
    cms = c * 1000 / hz; xms = x * 1000 / hz
    printf "%s %d %.3f %.1f %.1f %.1f\n", n, f, (cms + xms) / f, cms / f, xms / f, f / s }'
}

cache="$work/cache"
"$here/full_tank_settings.sh" "$cache"
tank=$(XDG_CACHE_HOME=$cache TIDELUME_NO_MESSAGE_BOXES=1 SDL_AUDIODRIVER=dummy \
  measure tidelume "$BUILD/tidelume")
peer=$(measure peer "$PEER" -root)
echo "at $SIZE, ${SECONDS_MEASURED} s after a ${WARMUP} s warm-up; CPU per frame = client + X server:"
for line in "$tank" "$peer"; do
  read -r name frames total client server fps <<<"$line"
  printf '  %-9s %5d frames (%.1f/s): %7.2f ms CPU per frame (client %.2f, X server %.2f)\n' \
    "$name" "$frames" "$fps" "$total" "$client" "$server"
done
read -r _ _ t _ <<<"$tank"
read -r _ _ p _ <<<"$peer"
awk -v t="$t" -v p="$p" 'BEGIN { printf "  ratio tank / peer: %.2f\n", t / p }'
