#!/usr/bin/env bash
# Start-up time of the full tank: from exec of the program to its first
# buffer swap (the first frame on screen), on the software renderer under
# Xvfb. A preloaded library notes the time of the first swap; the script
# notes the time just before exec. Each run starts the program afresh (its
# own settings folder) and ends it after the first swap.
# usage: bench/run_startup_bench.sh [BUILD_DIR] [RUNS] [WIDTHxHEIGHT]
#   TIDELUME_BIN=path   time another build of the program (before/after)
#   STARTUP_CACHE=warm  every run shares one cache folder, after one start that
#                       is not counted: the driver's shader cache (kept under
#                       XDG_CACHE_HOME) is then warm, as on every start after a
#                       user's first; by default each run is a first start
set -euo pipefail
BUILD=${1:-build}
RUNS=${2:-9}
SIZE=${3:-1920x1080}
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 ${SIZE}x24" "$0" "$BUILD" "$RUNS" "$SIZE"
fi
BIN=${TIDELUME_BIN:-$BUILD/tidelume}
# The driver's cache is the one under each run's XDG_CACHE_HOME, never one
# named elsewhere in the caller's environment.
unset MESA_SHADER_CACHE_DIR MESA_GLSL_CACHE_DIR MESA_SHADER_CACHE_DISABLE MESA_GLSL_CACHE_DISABLE
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
SHIM=$(cd "$BUILD" && pwd)/libtidelume_first_swap.so
[ -f "$SHIM" ] || { echo "missing $SHIM (build the tidelume_first_swap target)" >&2; exit 1; }
times=()
cpus=()
first=1
[ "${STARTUP_CACHE:-}" = warm ] && first=0
for run in $(seq "$first" "$RUNS"); do
  cache="$work/cache$run"
  [ "${STARTUP_CACHE:-}" = warm ] && cache="$work/cache"
  "$here/full_tank_settings.sh" "$cache"
  stamp="$work/swap$run"
  start=$(date +%s%N)
  XDG_CACHE_HOME=$cache TIDELUME_NO_MESSAGE_BOXES=1 SDL_AUDIODRIVER=dummy \
    FIRST_SWAP_FILE=$stamp LD_PRELOAD=$SHIM "$BIN" >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 1 600); do
    [ -s "$stamp" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [ ! -s "$stamp" ]; then echo "run $run: no frame within 30 s" >&2; exit 1; fi
  read -r swap cpu <"$stamp"
  [ "$run" -eq 0 ] && continue
  times+=($(( (swap - start) / 1000000 )))
  cpus+=($(( cpu / 1000000 )))
done
report() {
  local sorted
  sorted=($(printf '%s\n' "${@:2}" | sort -n))
  echo "$1: median ${sorted[$((RUNS / 2))]} ms, min ${sorted[0]} ms, max ${sorted[$((RUNS - 1))]} ms (${*:2})"
}
echo "first frame at ${SIZE} over $RUNS runs (shader cache: ${STARTUP_CACHE:-cold})"
report "  from exec to first swap (wall clock)" "${times[@]}"
report "  CPU time used by then (all threads)" "${cpus[@]}"
