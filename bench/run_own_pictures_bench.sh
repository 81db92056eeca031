#!/usr/bin/env bash
# Start-up with the user's own pictures: the settings file lists COUNT times
# one picture of WIDTH x HEIGHT (written by build/tidelume_make_picture:
# plain, or random pixels with "noise", with an alpha channel with "alpha"),
# or COUNT entries taken in turn from the FILEs given, and the program is
# started afresh under Xvfb. Reports the time from exec to the first buffer
# swap and the CPU time used by then (a preloaded library notes both, as for
# bench/run_startup_bench.sh), the largest anonymous memory of the process
# while it starts (RssAnon, sampled every 20 ms from /proc/PID/status), and
# its anonymous memory and Pss after the first swap and once start-up has
# settled (150 frames, when the program has handed back what only start-up
# needed): what the pictures cost while they load and what their textures
# keep.
# usage: bench/run_own_pictures_bench.sh BUILD_DIR COUNT WIDTH HEIGHT EXT [noise] [alpha]
#        bench/run_own_pictures_bench.sh BUILD_DIR COUNT FILE...
#   e.g. bench/run_own_pictures_bench.sh build 10 16384 16384 png
#   TIDELUME_BIN=path   measure another build of the program (before/after)
#   SETTLE=0            stop at the first swap (no figures after 150 frames)
#   ESCAPE=1            then press Escape and report how the program ended
set -euo pipefail
BUILD=${1:?} COUNT=${2:?}
shift 2
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$BUILD" "$COUNT" "$@"
fi
BIN=${TIDELUME_BIN:-$BUILD/tidelume}
SHIM=$(cd "$BUILD" && pwd)/libtidelume_first_swap.so
[ -f "$SHIM" ] || { echo "missing $SHIM (build the tidelume_first_swap target)" >&2; exit 1; }
work=$(mktemp -d)
pid=
# The program, if still running, is reaped quietly (without the shell's "Killed").
trap '[ -n "$pid" ] && { kill -9 "$pid"; wait "$pid"; } 2>/dev/null || true; rm -rf "$work"' EXIT
if [ -f "${1:-}" ]; then
  pictures=("$@")
  what="$COUNT entries of: $(for f in "$@"; do echo -n "$(basename "$f") ($(stat -c %s "$f") bytes) "; done)"
else
  WIDTH=${1:?} HEIGHT=${2:?} EXT=${3:?} FILL=${4:-plain} ALPHA=${5:-}
  pictures=("$work/picture.$EXT")
  "$BUILD/tidelume_make_picture" "${pictures[0]}" "$WIDTH" "$HEIGHT" "$FILL" "$ALPHA"
  what="$COUNT x $(stat -c %s "${pictures[0]}") bytes $EXT of ${WIDTH}x${HEIGHT} ($FILL${ALPHA:+, $ALPHA})"
fi
mkdir -p "$work/cache/tidelume"
{
  echo "[Custom Images]"
  echo "OwnImage=1"
  echo "ImageSum=$COUNT"
  for n in $(seq 0 $((COUNT - 1))); do echo "ImageList$n=${pictures[n % ${#pictures[@]}]}"; done
} >"$work/cache/tidelume/Tidelume.ini"

anonymous_kb() { awk '/^Anonymous:/ {print $2}' "/proc/$1/smaps_rollup" 2>/dev/null || echo 0; }
source "$(dirname "$0")/proc_memory.sh"
pss_kb() { awk '/^Pss:/ {print $2}' "/proc/$1/smaps_rollup" 2>/dev/null || echo 0; }
frames() { { tr -dc 0-9 <"$work/swaps"; } 2>/dev/null || true; }

stamp=$work/swap
start=$(date +%s%N)
XDG_CACHE_HOME=$work/cache TIDELUME_NO_MESSAGE_BOXES=1 SDL_AUDIODRIVER=dummy \
  FIRST_SWAP_FILE=$stamp SWAP_COUNT_FILE=$work/swaps LD_PRELOAD=$SHIM "$BIN" >"$work/out" 2>&1 &
pid=$!
peak=0
# Up to ten minutes: ten pictures of the largest side once took four.
for _ in $(seq 1 30000); do
  [ -s "$stamp" ] && break
  kill -0 "$pid" 2>/dev/null || break
  now=$(resident_anonymous_kb "$pid")
  [ "${now:-0}" -gt "$peak" ] && peak=$now
  sleep 0.02
done
anon_after=$(anonymous_kb "$pid")
pss_after=$(pss_kb "$pid")
if [ ! -s "$stamp" ]; then
  cat "$work/out" >&2
  echo "no frame within ten minutes" >&2
  exit 1
fi
read -r swap cpu <"$stamp"
echo "$what"
echo "  exec to first swap: $(( (swap - start) / 1000000 )) ms wall, $(( cpu / 1000000 )) ms CPU"
echo "  anonymous memory: peak $((peak / 1024)) MB while starting (20 ms samples)," \
  "$((anon_after / 1024)) MB after the first swap"
if [ "${SETTLE:-1}" != 0 ]; then
  for _ in $(seq 1 3000); do
    [ "$(frames)" -ge 150 ] 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  sleep 1 # the release runs a little at a time after frame 125
  echo "  after 150 frames: anonymous $(($(anonymous_kb "$pid") / 1024)) MB," \
    "Pss $(($(pss_kb "$pid") / 1024)) MB (Pss after the first swap $((pss_after / 1024)) MB)"
fi
if [ "${ESCAPE:-0}" = 1 ]; then
  window=
  for _ in $(seq 1 300); do
    window=$(xdotool search --onlyvisible --pid "$pid" --name '^Tidelume$' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  pressed=$(date +%s%N)
  xdotool key Escape
  status=timeout
  for _ in $(seq 1 300); do
    if ! kill -0 "$pid" 2>/dev/null; then
      status=0
      wait "$pid" || status=$?
      break
    fi
    sleep 0.02
  done
  echo "  Escape: the program ended with status $status after $(( ($(date +%s%N) - pressed) / 1000000 )) ms"
  pid=
fi
loaded=$(grep -c "image loading error" "$work/out" || true)
echo "  load-error messages: $loaded; first lines of stderr:"
head -3 "$work/out" | cut -c1-160 | sed 's/^/    /'
