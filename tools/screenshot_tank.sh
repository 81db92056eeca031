#!/usr/bin/env bash
# Screenshots of the running tank under Xvfb, one per look: default settings,
# each relief style, each backdrop mode, fog high and low.
# usage: tools/screenshot_tank.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
BUILD=${1:-build}
OUT=${2:-screenshots/tank}
mkdir -p "$OUT"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$BUILD" "$OUT"
fi

shoot() { # NAME then INI lines for [Aquarium Settings]
  local name=$1
  shift
  local cache
  cache=$(mktemp -d)
  mkdir -p "$cache/tidelume"
  {
    echo "[Aquarium Settings]"
    printf '%s\n' "$@"
  } >"$cache/tidelume/Tidelume.ini"
  XDG_CACHE_HOME=$cache TIDELUME_NO_MESSAGE_BOXES=1 "$BUILD/tidelume" >/dev/null 2>&1 &
  local pid=$!
  sleep 6 # past the help overlay
  "$BUILD/tidelume_screenshot" "$OUT/$name.png" >/dev/null
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -rf "$cache"
  echo "$OUT/$name.png"
}

shoot default
for style in 0 1 2 3; do shoot "relief$style" "BACKGROUND=$style"; done
shoot backdrop-fixed "BACK GUDING=1" "BACKCOLOR=8405024"
shoot backdrop-gradient "BACK GUDING=0" "BACK MANJIANBIAN=1" "BACK COLOR1=16744448" "BACK COLOR2=4210688"
shoot backdrop-animated "BACK GUDING=0" "BACK AUTOJIANBIAN=1"
shoot fog-low "FOGNONGDU=10"
shoot fog-high "FOGNONGDU=100"
