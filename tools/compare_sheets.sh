#!/bin/sh
# Each cell of the Plants and Fish Settings picture sheets beside a screenshot
# of its model in the tank: OUT_DIR/plants-sheet-vs-tank.png (17 plant kinds)
# and OUT_DIR/fish-sheet-vs-tank.png (25 species), four pairs a row, the
# sheet's cell on the left. Takes the screenshots with screenshot_plants.sh and
# screenshot_fish.sh (under Xvfb when there is no display) into OUT_DIR/shots.
# usage: tools/compare_sheets.sh BUILD_DIR OUT_DIR
set -eu
build=${1:?usage: $0 BUILD_DIR OUT_DIR}
out=${2:?usage: $0 BUILD_DIR OUT_DIR}
tools=$(dirname "$0")
mkdir -p "$out/shots"
"$tools/screenshot_plants.sh" "$build" "$out/shots" >/dev/null
"$tools/screenshot_fish.sh" "$build" "$out/shots" 40 '^fish[0-9]*$' >/dev/null
"$build/tidelume_compare_sheets" plants "$out/shots" "$out/plants-sheet-vs-tank.png"
"$build/tidelume_compare_sheets" fish "$out/shots" "$out/fish-sheet-vs-tank.png"
echo "$out/plants-sheet-vs-tank.png"
echo "$out/fish-sheet-vs-tank.png"
