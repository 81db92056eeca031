#!/usr/bin/env bash
# Start-up with the largest settings files the program reads (16 MB): one of
# 4,190,000 one-line sections, and one of 4,190,000 keys in the section the
# program reads first, both built here. For each, the program is started
# afresh under Xvfb, twice (the first start writes back the keys it missed,
# the second finds them): the CPU time from exec to the first buffer swap (a
# preloaded library notes it, as for bench/run_startup_bench.sh), the largest
# anonymous memory of the process while it starts (RssAnon, sampled every 20
# ms from /proc/PID/status), and the file's size after the start. An empty settings
# folder comes first, for comparison.
# usage: bench/run_settings_bench.sh BUILD_DIR
#   TIDELUME_BIN=path   measure another build of the program (before/after)
set -euo pipefail
BUILD=${1:?}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$BUILD"
fi
BIN=${TIDELUME_BIN:-$BUILD/tidelume}
SHIM=$(cd "$BUILD" && pwd)/libtidelume_first_swap.so
[ -f "$SHIM" ] || { echo "missing $SHIM (build the tidelume_first_swap target)" >&2; exit 1; }
work=$(mktemp -d)
pid=
# The program, if still running, is reaped quietly (without the shell's "Killed").
trap '[ -n "$pid" ] && { kill -9 "$pid"; wait "$pid"; } 2>/dev/null || true; rm -rf "$work"' EXIT

source "$(dirname "$0")/proc_memory.sh"

# One start with the settings folder $work/cache: CPU time to the first swap
# and the largest anonymous memory until then; the program is then ended.
start_once() {
  local stamp=$work/swap peak=0 now
  rm -f "$stamp"
  XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config TIDELUME_NO_MESSAGE_BOXES=1 \
    SDL_AUDIODRIVER=dummy FIRST_SWAP_FILE=$stamp LD_PRELOAD=$SHIM "$BIN" >"$work/out" 2>&1 &
  pid=$!
  for _ in $(seq 1 30000); do
    [ -s "$stamp" ] && break
    kill -0 "$pid" 2>/dev/null || break
    now=$(resident_anonymous_kb "$pid")
    [ "${now:-0}" -gt "$peak" ] && peak=$now
    sleep 0.02
  done
  if [ ! -s "$stamp" ]; then
    cat "$work/out" >&2
    echo "no frame within ten minutes" >&2
    exit 1
  fi
  # Settings written back at start are written before the first frame.
  kill -9 "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
  local swap cpu
  read -r swap cpu <"$stamp"
  echo "$(( cpu / 1000000 )) ms CPU to the first swap, anonymous peak $((peak / 1024)) MB"
}

ini=$work/cache/tidelume/Tidelume.ini
run() {
  local what=$1
  echo "$what ($(stat -c %s "$ini" 2>/dev/null || echo 0) bytes)"
  echo "  first start: $(start_once)"
  echo "  second start: $(start_once); the file now $(stat -c %s "$ini" 2>/dev/null || echo 0) bytes"
}

mkdir -p "$work/cache/tidelume" "$work/config"
run "no settings file"

rm -rf "$work/cache" && mkdir -p "$work/cache/tidelume"
lines() { awk -v n="$1" -v line="$2" 'BEGIN { for (i = 0; i < n; i++) print line }'; }
lines 4190000 '[s]' >"$ini"
run "4,190,000 one-line sections"

rm -rf "$work/cache" && mkdir -p "$work/cache/tidelume"
{ echo '[Aquarium Settings]'; lines 4190000 'k=1'; } >"$ini"
run "4,190,000 keys in [Aquarium Settings]"
