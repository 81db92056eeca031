#!/usr/bin/env bash
# The own pictures at their worst: files that once crashed, froze or bloated
# the program, and the costliest file of each kind within the 64 MB file
# limit (written by build/tidelume_make_hostile_pictures). For each file: the
# CPU time of its load and the most memory the load holds at once
# (build/tidelume_picture_bench, one process a file), and the program's
# largest anonymous memory while it starts with that file alone in its list.
# Then the ten costliest files in the list at once: the first frame, and
# Escape, which must end the program with status 0. Run on a quiet machine;
# under Xvfb when there is no display.
# usage: bench/run_hostile_pictures_bench.sh BUILD_DIR
set -euo pipefail
BUILD=${1:?}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
fi
here=$(dirname "$0")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
"$BUILD/tidelume_make_hostile_pictures" "$folder"

echo "== each file's load (LoadPictureTexture in a process of its own)"
"$BUILD/tidelume_picture_bench" "$folder"/* | tee "$folder/loads"

echo "== the program's largest anonymous memory while starting, each file alone"
echo "   (an empty list for comparison first)"
SETTLE=0 "$here/run_own_pictures_bench.sh" "$BUILD" 0 "$folder/once_maxval0.ppm" | sed -n 3p
for file in "$folder"/*.*; do
  printf '%-44s' "$(basename "$file")"
  SETTLE=0 "$here/run_own_pictures_bench.sh" "$BUILD" 1 "$file" | sed -n '2,3p' | tr -s ' \n' ' '
  echo
done

echo "== the ten costliest files in the list at once"
mapfile -t worst < <(sort -k2,2nr "$folder/loads" | head -10 | awk -v d="$folder" '{print d "/" $1}')
SETTLE=0 ESCAPE=1 "$here/run_own_pictures_bench.sh" "$BUILD" 10 "${worst[@]}"
