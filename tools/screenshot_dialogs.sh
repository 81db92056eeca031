#!/usr/bin/env bash
# Screenshots of the Fish, Plants and Aquarium Settings dialogs, each opened
# over the running tank on a virtual display (Xvfb), with a cell selected and
# the pointer resting on a button.
# usage: tools/screenshot_dialogs.sh [BUILD_DIR] [OUT_DIR]
# Needs tidelume_show_dialog built in BUILD_DIR (default: build).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out=${2:-$build/screenshots}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for which in fish plants aquarium; do
  # A fresh settings folder each time, so every run shows the same tank.
  mkdir -p "$work/$which"
  XDG_CACHE_HOME="$work/$which" TIDELUME_NO_MESSAGE_BOXES=1 SDL_AUDIODRIVER=dummy \
    timeout 120 xvfb-run -a -s "-screen 0 1280x800x24" \
    "$build/tidelume_show_dialog" "$which" "$out/$which.png" >"$work/$which.log" 2>&1 ||
    { cat "$work/$which.log" >&2; echo "screenshot of $which failed" >&2; exit 1; }
  echo "$out/$which.png"
done
