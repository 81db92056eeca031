#!/usr/bin/env bash
# A Feed Fish click next to a fish, and what follows: a screenshot series of
# the running tank under Xvfb, each also cut out around the click point.
# usage: tools/screenshot_feeding.sh [BUILD_DIR] [OUT_DIR] [SPECIES] [COUNT] [SHOTS] [EVERY]
#   SPECIES, COUNT: the one species in the tank and how many of it (23, 12)
#   SHOTS, EVERY:   how many screenshots after the click, seconds apart (30, 3);
#                   the food sinks slowly, and the fish often need most of a
#                   minute to catch it
# Writes OUT_DIR/before.png, OUT_DIR/feed-NN.png and OUT_DIR/feed-NN-near.png,
# and prints where it clicked.
set -euo pipefail
BUILD=${1:-build}
OUT=${2:-screenshots/feeding}
SPECIES=${3:-23}
COUNT=${4:-12}
SHOTS=${5:-30}
EVERY=${6:-3}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$BUILD" "$OUT" "$SPECIES" "$COUNT" "$SHOTS" "$EVERY"
fi
mkdir -p "$OUT"
TIDELUME=$BUILD/tidelume
SCREENSHOT=$BUILD/tidelume_screenshot
source "$(dirname "$0")/../tests/program/lib.sh"

# Only the chosen fish, no plants and no bubbles, so that what moves is fish.
mkdir -p "$XDG_CACHE_HOME/tidelume"
{
  echo "[Aquarium Settings]"
  echo "QIPAONUM=200"
  echo "[Fish Number]"
  for n in $(seq 0 24); do
    if [ "$n" = "$SPECIES" ]; then echo "Fish$n=$COUNT"; else echo "Fish$n=0"; fi
  done
  echo "[Plants Number]"
  for n in $(seq 0 16); do echo "Plants$n=0"; done
} >"$XDG_CACHE_HOME/tidelume/Tidelume.ini"

export TIDELUME_NO_MESSAGE_BOXES=1
start_program feeding
wait_window
sleep 5 # past the help overlay

# Find a fish: two frames a moment apart; of the patches that changed between
# them (swimming fish), take the one nearest the middle of the screen, where
# the tank lies under the feed tool's pick strips. Click just above it, where
# the food sinks in front of it.
read -r w h < <(xdotool getdisplaygeometry)
"$SCREENSHOT" "$WORK/a.png" >/dev/null
sleep 0.3
"$SCREENSHOT" "$OUT/before.png" >/dev/null
read -r cx cy < <(convert "$WORK/a.png" "$OUT/before.png" -compose difference -composite \
  -colorspace gray -threshold 6% -morphology close disk:4 \
  -define connected-components:verbose=true -define connected-components:area-threshold=40 \
  -connected-components 8 null: 2>/dev/null |
  awk -v mx=$((w / 2)) -v my=$((h / 2)) '$NF == "gray(255)" || $NF == "srgb(255,255,255)" {
    split($3, c, ","); d = (c[1] - mx) ^ 2 + (c[2] - my) ^ 2; print d, int(c[1]), int(c[2]) }' |
  sort -k1,1n | head -1 | awk '{ print $2, $3 }') || true # none found: the fallback below
if [ -z "${cx:-}" ]; then
  cx=$((w / 2))
  cy=$((h / 2))
  echo "no moving fish found; clicking the middle of the screen"
fi
cy=$((cy - 20))
echo "click at $cx,$cy"

xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
xdotool mousemove --sync "$cx" "$cy" click 1
sleep 0.2
xdotool mousemove_relative 400 300 # the feed tool's cursor mark out of the way

# Cut-outs of 200 x 200 from just above the click, four times enlarged: a
# pellet is a few pixels across and sinks about 150 pixels in 90 seconds.
x0=$((cx > 100 ? cx - 100 : 0))
y0=$((cy > 50 ? cy - 50 : 0))
for i in $(seq -w 0 $((SHOTS - 1))); do
  "$SCREENSHOT" "$OUT/feed-$i.png" >/dev/null
  convert "$OUT/feed-$i.png" -crop "200x200+$x0+$y0" +repage -scale 400% "$OUT/feed-$i-near.png"
  echo "$OUT/feed-$i.png"
  sleep "$EVERY"
done
kill -0 "$PROGRAM_PID" 2>/dev/null || program_failed "the program ended during the series"
