#!/usr/bin/env bash
# Renders the default tank and the full tank with two builds after the same
# number of frames (the simulation is stepped by frames, so both show the
# same moment) and compares the pictures pixel by pixel: the count of pixels
# whose largest channel difference exceeds TOLERANCE (default 8 of 255) must
# stay within MAX_PERMILLE (default 1) per mille of the picture.
# The frame benchmark's picture after 60 frames first; then the program's own
# first picture and its 40th, start-up included (the preloaded first-swap
# library reads them back before those swaps).
# usage: bench/compare_pictures.sh BEFORE_BUILD AFTER_BUILD [OUT_DIR] [WIDTHxHEIGHT]
set -euo pipefail
BEFORE=$1
AFTER=$2
OUT=${3:-screenshots/compare}
SIZE=${4:-1280x720}
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 ${SIZE}x24" "$0" "$BEFORE" "$AFTER" "$OUT" "$SIZE"
fi
mkdir -p "$OUT"
status=0
for tank in default full; do
  for side in before after; do
    build=$BEFORE
    [ "$side" = after ] && build=$AFTER
    cache=$(mktemp -d)
    if [ "$tank" = full ]; then "$here/full_tank_settings.sh" "$cache"; fi
    XDG_CACHE_HOME=$cache TIDELUME_NO_MESSAGE_BOXES=1 SDL_AUDIODRIVER=dummy \
      "$build/tidelume_frame_bench" 60 "$OUT/$tank-$side.ppm" >/dev/null
    rm -rf "$cache"
  done
  printf '%s tank: ' "$tank"
  "$AFTER/tidelume_compare_frames" "$OUT/$tank-before.ppm" "$OUT/$tank-after.ppm" \
    "${TOLERANCE:-8}" "${MAX_PERMILLE:-1}" || status=1
  for swap in 1 40; do
    for side in before after; do
      build=$BEFORE
      [ "$side" = after ] && build=$AFTER
      cache=$(mktemp -d)
      if [ "$tank" = full ]; then "$here/full_tank_settings.sh" "$cache"; fi
      rm -f "$OUT/$tank-swap$swap-$side.ppm"
      XDG_CACHE_HOME=$cache TIDELUME_NO_MESSAGE_BOXES=1 SDL_AUDIODRIVER=dummy \
        SWAP_PICTURE_FILE="$OUT/$tank-swap$swap-$side.ppm" SWAP_PICTURE_AT=$swap \
        LD_PRELOAD="$(cd "$AFTER" && pwd)/libtidelume_first_swap.so" \
        timeout 60 "$build/tidelume" >/dev/null 2>&1 || true
      rm -rf "$cache"
    done
    printf '%s tank, picture %s of the program: ' "$tank" "$swap"
    "$AFTER/tidelume_compare_frames" "$OUT/$tank-swap$swap-before.ppm" \
      "$OUT/$tank-swap$swap-after.ppm" "${TOLERANCE:-8}" "${MAX_PERMILLE:-1}" || status=1
  done
done
exit $status
