#!/bin/sh
# Screenshots of the fish species, each alone in the tank and all side by
# side, for looking at.
# usage: tools/screenshot_fish.sh BUILD_DIR OUT_DIR [FRAMES] [NAME_PATTERN]
# Writes OUT_DIR/fishN.png (side view), fishN-angle.png (front and above),
# fishN-turn.png (turning) and fishN-head.png (head close up) for every built
# species, and fish-all.png with every built species side by side (species N
# in row N / 5, column N % 5, as on the Fish Settings picture sheet), drawn by
# BUILD_DIR/tidelume_viewer under Xvfb. NAME_PATTERN (a grep pattern, e.g.
# '^fish-all$' or '^fish4') picks some of these pictures only.
set -eu
build=${1:?usage: $0 BUILD_DIR OUT_DIR [FRAMES]}
out=${2:?usage: $0 BUILD_DIR OUT_DIR [FRAMES]}
frames=${3:-40}
pattern=${4:-.}
mkdir -p "$out"
cache=$(mktemp -d)
trap 'rm -rf "$cache"' EXIT
for name in $("$build/tidelume_viewer" --list | grep '^fish' | grep -e "$pattern"); do
    XDG_CACHE_HOME="$cache" xvfb-run -a -s "-screen 0 1280x800x24" \
        "$build/tidelume_viewer" "$name" "$out/$name.png" "$frames"
    echo "$out/$name.png"
done
