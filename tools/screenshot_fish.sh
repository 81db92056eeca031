#!/bin/sh
# Screenshots of each fish species alone in the tank, for looking at.
# usage: tools/screenshot_fish.sh BUILD_DIR OUT_DIR [FRAMES]
# Writes OUT_DIR/fishN.png (side view), fishN-angle.png (front and above) and
# fishN-turn.png (turning) for every species registered in
# tools/viewer/fish_models.cpp, drawn by BUILD_DIR/tidelume_viewer under Xvfb.
set -eu
build=${1:?usage: $0 BUILD_DIR OUT_DIR [FRAMES]}
out=${2:?usage: $0 BUILD_DIR OUT_DIR [FRAMES]}
frames=${3:-40}
mkdir -p "$out"
cache=$(mktemp -d)
trap 'rm -rf "$cache"' EXIT
for name in $("$build/tidelume_viewer" --list | grep '^fish'); do
    XDG_CACHE_HOME="$cache" xvfb-run -a -s "-screen 0 1280x800x24" \
        "$build/tidelume_viewer" "$name" "$out/$name.png" "$frames"
    echo "$out/$name.png"
done
