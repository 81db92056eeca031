#!/usr/bin/env bash
# Memory soak: the full tank (50 fish over every built species, every plant,
# default bubbles) runs under Xvfb while the Feed Fish tool drops food every
# few seconds; the program's resident memory is printed at the start, every minute and at the end.
# usage: tools/soak_feeding.sh [BUILD_DIR] [MINUTES] [EVERY_SECONDS] [FISH]
#   MINUTES 30, EVERY_SECONDS 3 (0: no food at all, for comparison), FISH 50
#   (0: no fish at all)
# Ends non-zero when memory grew by more than SOAK_LIMIT_KB (default 8192)
# between the first reading (after the first minute, when start-up caches have
# settled) and the last.
set -euo pipefail
BUILD=${1:-build}
MINUTES=${2:-30}
EVERY=${3:-3}
FISH=${4:-50}
LIMIT_KB=${SOAK_LIMIT_KB:-8192}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$BUILD" "$MINUTES" "$EVERY" "$FISH"
fi

TIDELUME=$BUILD/tidelume
SCREENSHOT=$BUILD/tidelume_screenshot
source "$(dirname "$0")/../tests/program/lib.sh"

BENCH_FISH=$FISH "$(dirname "$0")/../bench/full_tank_settings.sh" "$XDG_CACHE_HOME"

export TIDELUME_NO_MESSAGE_BOXES=1
# SOAK_WRAPPER: a command to run the program under (a memory checker, say).
start_program soak ${SOAK_WRAPPER:-}
wait_window 30
# The program itself, also when a wrapper started it.
prog=$(xdotool getwindowpid "$WINDOW" 2>/dev/null || echo "$PROGRAM_PID")

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$prog/status"; }
read -r w h < <(xdotool getdisplaygeometry)
send_key F2

clicks=0
drop() {
  # Somewhere in the middle of the tank, where the pick strips lie.
  local x=$((w / 4 + RANDOM % (w / 2))) y=$((h / 4 + RANDOM % (h / 3)))
  xdotool mousemove "$x" "$y" click 1
  clicks=$((clicks + 1))
}

start=$(date +%s)
end=$((start + MINUTES * 60))
first=
last=
next_report=$start
while :; do
  now=$(date +%s)
  kill -0 "$prog" 2>/dev/null || program_failed "the program ended during the soak"
  if [ "$now" -ge "$next_report" ]; then
    last=$(rss_kb)
    echo "t=$(((now - start) / 60)) min  clicks=$clicks  rss=$((last / 1024)) MB"
    if [ -z "$first" ] && [ "$now" -ge $((start + 60)) ]; then first=$last; fi
    next_report=$((next_report + 60))
  fi
  [ "$now" -ge "$end" ] && break
  if [ "$EVERY" -gt 0 ]; then
    drop
    sleep "$EVERY"
  else
    sleep 1
  fi
done
last=$(rss_kb)
first=${first:-$last}
echo "resident memory: ${first} kB after the first minute, ${last} kB at the end ($clicks food drops)"
growth=$((last - first))
echo "growth: ${growth} kB"
[ "$growth" -le "$LIMIT_KB" ] || { echo "memory grew by more than $LIMIT_KB kB" >&2; exit 1; }
