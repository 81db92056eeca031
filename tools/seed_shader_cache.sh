#!/usr/bin/env bash
# Seeds the driver's shader cache for a user's first start (see
# platform/ShaderCacheSeed.h): runs the built program with the full tank (every
# species and plant, the default look) on a display of its own for 60 frames,
# with a cache folder of its own, and keeps the entries the driver wrote in
# BUILD_DIR/shader-seed. Never fails the build: without xvfb-run, or when the
# program draws nothing, there is no seed, and a first start compiles as before.
# usage: tools/seed_shader_cache.sh BUILD_DIR
set -u
BUILD=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
OUT=$BUILD/shader-seed
if [ -z "${SEED_ON_OWN_DISPLAY:-}" ]; then
  # Never the user's own display: the tank would show full screen meanwhile.
  if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "shader cache seed: no xvfb-run, none made"
    rm -rf "$OUT"
    exit 0
  fi
  SEED_ON_OWN_DISPLAY=1 timeout 150 xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$BUILD" ||
    { echo "shader cache seed: the display or the program failed, none made"; rm -rf "$OUT"; }
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$here/../bench/full_tank_settings.sh" "$work/cache" >/dev/null
swaps=$work/swaps
XDG_CACHE_HOME=$work/cache TIDELUME_NO_MESSAGE_BOXES=1 SDL_AUDIODRIVER=dummy \
  SWAP_COUNT_FILE=$swaps LD_PRELOAD=$BUILD/libtidelume_first_swap.so \
  "$BUILD/tidelume" >/dev/null 2>&1 &
pid=$!
# 60 frames take a few seconds; a busy build machine gets a minute.
for _ in $(seq 1 600); do
  n=$({ tr -dc 0-9 <"$swaps"; } 2>/dev/null)
  [ "${n:-0}" -ge 60 ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill "$pid" 2>/dev/null
for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -KILL "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
rm -rf "$OUT.new"
mkdir -p "$OUT.new"
if [ -d "$work/cache/mesa_shader_cache" ]; then
  (cd "$work/cache/mesa_shader_cache" &&
    find . -mindepth 2 -maxdepth 2 -type f -regex '\./[0-9a-f][0-9a-f]/[0-9a-f]*' \
      -exec cp --parents {} "$OUT.new/" \;)
fi
rm -rf "$OUT"
mv "$OUT.new" "$OUT"
echo "shader cache seed: $(find "$OUT" -type f | wc -l) entries after ${n:-0} frames"
exit 0
