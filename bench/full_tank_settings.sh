#!/usr/bin/env bash
# Writes the full tank's settings file into the private folder under $1:
# every plant on, BENCH_FISH fish (default 50) spread over the species given
# in BENCH_SPECIES (default: every species that can be drawn), bubbles at
# their default.
# usage: bench/full_tank_settings.sh CACHE_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$1/tidelume"
if [ -z "${BENCH_SPECIES:-}" ]; then
  # The species the view draws, from its list of built species.
  BENCH_SPECIES=$(sed -n '/define TIDELUME_BUILT_FISH_SPECIES/,/^$/p' "$here/../app/FishArrays.h" |
    grep -o 'X([0-9]*, *[A-Za-z0-9_]*, *[0-9]*)' | sed 's/.*, *\([0-9]*\))/\1/' | sort -n | tr '\n' ' ')
fi
{
  echo "[Fish Number]"
  set -- $BENCH_SPECIES
  fish=${BENCH_FISH:-50}
  per=$((fish / $#)); extra=$((fish % $#))
  for n in $(seq 0 24); do
    count=0
    for s in "$@"; do
      if [ "$s" -eq "$n" ]; then
        count=$per
        if [ "$extra" -gt 0 ]; then count=$((count + 1)); extra=$((extra - 1)); fi
      fi
    done
    echo "Fish$n=$count"
  done
  echo "[Plants Number]"
  for n in $(seq 0 16); do echo "Plants$n=1"; done
} >"$1/tidelume/Tidelume.ini"
