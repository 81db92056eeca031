#!/bin/sh
# Screenshots of each plant kind alone on the tank
# floor, and of all of them together, taken with the model viewer under Xvfb.
# usage: tools/screenshot_plants.sh BUILD_DIR [OUT_DIR] [FRAMES]
set -e
build=${1:?usage: $0 BUILD_DIR [OUT_DIR] [FRAMES]}
out=${2:-$build/plant-shots}
frames=${3:-60}
mkdir -p "$out"
cache=$(mktemp -d)
trap 'rm -rf "$cache"' EXIT
for name in plant-0 plant-1 plant-2 plant-3 plant-4 plant-5 plant-6 plant-7 plant-8 plant-9 plant-10 \
            plant-11 plant-12 plant-13 plant-14 plant-15 plant-16 plants-all \
            pebbles-style-0 pebbles-style-1 pebbles-style-2 pebbles-style-3; do
    XDG_CACHE_HOME=$cache xvfb-run -a -s "-screen 0 1280x800x24" \
        "$build/tidelume_viewer" "$name" "$out/$name.png" "$frames"
    echo "$out/$name.png"
done
