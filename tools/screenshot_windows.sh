#!/usr/bin/env bash
# Shows the Music and Background Settings windows, the About box and the tool
# palette once each under a virtual X display and saves a PNG of each.
# usage: tools/screenshot_windows.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=${1:?usage: $0 BUILD_DIR OUT_DIR}
out=${2:?usage: $0 BUILD_DIR OUT_DIR}
mkdir -p "$out"
out=$(cd "$out" && pwd)
make -C "$build" tidelume_gl_tests >/dev/null
TIDELUME_UI9_SHOTS="$out" TIDELUME_NO_MESSAGE_BOXES=1 \
  xvfb-run -a -s "-screen 0 1280x800x24" "$build/tidelume_gl_tests" --gtest_filter='Ui9*' >/dev/null
ls "$out"/*.png
