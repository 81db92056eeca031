#!/usr/bin/env bash
# Own music at its worst: files built to make the MPEG decoder work and play
# lists that repeat what is refused (written by
# build/tidelume_make_hostile_music), each the whole play list of a fresh
# start with a quiet tank at 1280 x 720, own music on, repeat all. For each
# case: the time from exec to the first frame; the frames shown a second over
# PLAY_SECONDS from then (the preloaded build/libtidelume_first_swap.so
# counts the swaps); the time from a right click until the menu's window is
# mapped; the time from Escape until the program has ended, and its exit
# status; the largest anonymous memory (RssAnon, sampled every 50 ms from exec
# to the end) and the resident memory's high-water mark (VmHWM); and the lines
# the program wrote on stderr. Memory is read from /proc/PID/status, whose
# counters cost the program nothing: smaps_rollup walks every mapping under
# the lock the renderer needs to map its buffers, and read that often it
# slowed the very frames counted here. Every wait has
# a limit: a case that does not answer is reported as such, and the program
# is then killed. Run on a quiet machine; under Xvfb when there is no display.
# usage: bench/run_hostile_music_bench.sh BUILD_DIR [CASE...]
#   CASE        a list's name (list_CASE.txt in the folder the files are
#               written to, e.g. freeformat_8mb), or a music file of one's
#               own, alone in the list; all the lists by default
#   TIDELUME_BIN=path   measure another build of the program (before/after)
#   PLAY_SECONDS=8 FIRST_FRAME_LIMIT=300 MENU_LIMIT=10 ESCAPE_LIMIT=60
set -euo pipefail
BUILD=${1:?}
shift
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$BUILD" "$@"
fi
BUILD=$(cd "$BUILD" && pwd)
BIN=${TIDELUME_BIN:-$BUILD/tidelume}
SHIM=$BUILD/libtidelume_first_swap.so
PLAY=${PLAY_SECONDS:-8}
FIRST_FRAME_LIMIT=${FIRST_FRAME_LIMIT:-300}
MENU_LIMIT=${MENU_LIMIT:-10}
ESCAPE_LIMIT=${ESCAPE_LIMIT:-60}
for tool in "$SHIM" "$BUILD/tidelume_make_hostile_music"; do
  [ -f "$tool" ] || { echo "missing $tool (build it first)" >&2; exit 1; }
done
command -v xdotool >/dev/null || { echo "missing xdotool" >&2; exit 1; }

work=$(mktemp -d)
pid=
sampler=
window=
before=
stop() { # kills and reaps the program and the sampler, if still running
  for p in $pid $sampler; do { kill -9 "$p" && wait "$p"; } 2>/dev/null || true; done
  pid= sampler=
}
trap 'stop; rm -rf "$work"' EXIT
music=$work/music
mkdir "$music"
"$BUILD/tidelume_make_hostile_music" "$music"
unset MESA_SHADER_CACHE_DIR MESA_GLSL_CACHE_DIR MESA_SHADER_CACHE_DISABLE MESA_GLSL_CACHE_DISABLE
export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache TIDELUME_NO_MESSAGE_BOXES=1 SDL_AUDIODRIVER=dummy
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME/tidelume"

now_ms() { echo $(($(date +%s%N) / 1000000)); }
ms_to_s() { awk -v m="$1" 'BEGIN { printf "%.2f", m / 1000 }'; }
frames() { local n; n=$(tr -dc 0-9 <"$work/swaps" 2>/dev/null || true); echo "${n:-0}"; }
alive() { kill -0 "$pid" 2>/dev/null; }
# The CPU time the program has used (all its threads), in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat" 2>/dev/null || echo 0; }
# The program's top-level windows that are mapped, one id a line.
shown() { timeout 5 xdotool search --onlyvisible --maxdepth 1 --pid "$pid" '' 2>/dev/null || true; }
# A mapped top-level window that was not there before the click: the menu.
popup() { shown | grep -vxF "$before" | head -1 || true; }

# settings LIST: a quiet tank (no floor, plants, fish or bubbles) whose own
# music plays the rows of LIST (none for an empty list) under repeat all.
settings() {
  local n=0 row
  {
    echo "[Aquarium Settings]"
    echo "Show Terra=0"
    echo "QIPAONUM=200"
    echo "[Fish Number]"
    for n in $(seq 0 24); do echo "Fish$n=0"; done
    echo "[Plants Number]"
    for n in $(seq 0 16); do echo "Plants$n=0"; done
    echo "[Custom Settings]"
    echo "OwnMusic=1"
    echo "RandomMusic=0"
    echo "CycMusic=1"
    echo "RepeatMusic=0"
    n=0
    if [ -n "$1" ]; then
      while IFS= read -r row; do echo "MusicList$n=$row"; n=$((n + 1)); done <"$1"
    fi
    echo "MusicSum=$n"
  } >"$XDG_CACHE_HOME/tidelume/Tidelume.ini"
  ROWS=$n
}

empty_first=
empty_peak=
empty_hwm=
failures=0
# measure NAME [LIST]: one fresh start; prints the case's row.
measure() {
  local name=$1 list=${2:-}
  settings "$list"
  rm -f "$work/swap" "$work/swaps" "$work/peak" "$work/hwm" "$work/lines"
  local start first=- fps=- cpu=- menu=- escape=- status=- note=
  start=$(now_ms)
  # stderr is counted as it comes, not kept: a decoder's warnings run to
  # gigabytes.
  FIRST_SWAP_FILE=$work/swap SWAP_COUNT_FILE=$work/swaps LD_PRELOAD=$SHIM "$BIN" >/dev/null \
    2> >(wc -l >"$work/lines") &
  pid=$!
  # The peak of the anonymous memory, read without starting a process; and
  # the kernel's own high-water mark of the resident memory (libraries
  # included), which no sample misses. Both are counters of
  # /proc/PID/status, which are read without touching the program's
  # mappings.
  (
    peak=0
    while kill -0 "$pid" 2>/dev/null; do
      {
        while read -r key value _; do
          case $key in
            RssAnon:) if [ "$value" -gt "$peak" ]; then peak=$value; echo "$peak" >"$work/peak"; fi ;;
            VmHWM:) echo "$value" >"$work/hwm" ;;
          esac
        done <"/proc/$pid/status"
      } 2>/dev/null || true
      sleep 0.05
    done
  ) &
  sampler=$!

  local end=$((SECONDS + FIRST_FRAME_LIMIT))
  until [ -s "$work/swap" ] || ! alive || [ "$SECONDS" -ge "$end" ]; do sleep 0.05; done
  if [ -s "$work/swap" ]; then
    local swap _cpu
    read -r swap _cpu <"$work/swap"
    first=$(((swap / 1000000) - start))
    window=
    end=$((SECONDS + 30))
    until [ -n "$window" ] || ! alive || [ "$SECONDS" -ge "$end" ]; do
      window=$(timeout 5 xdotool search --onlyvisible --pid "$pid" --name '^Tidelume$' 2>/dev/null | head -1 || true)
      [ -n "$window" ] || sleep 0.05
    done
    # Frames a second over PLAY seconds from the first frame.
    local f0 t0 c0 f1 t1 c1
    f0=$(frames) t0=$(now_ms) c0=$(cpu_ticks)
    end=$((SECONDS + PLAY))
    while alive && [ "$SECONDS" -lt "$end" ]; do sleep 0.1; done
    f1=$(frames) t1=$(now_ms) c1=$(cpu_ticks)
    fps=$(awk -v f=$((f1 - f0)) -v t=$((t1 - t0)) 'BEGIN { printf "%.1f", f * 1000 / t }')
    alive && cpu=$(awk -v c=$((c1 - c0)) -v hz="$(getconf CLK_TCK)" -v t=$((t1 - t0)) \
      'BEGIN { printf "%.2f", c / hz * 1000 / t }')

    if alive && [ -n "$window" ]; then
      # The menu: from the click until its window is mapped. One that misses
      # its limit is still waited for (up to ESCAPE_LIMIT), as it would take
      # the Escape meant for the program; Escape closes it.
      local clicked menu_window=
      before=$(shown)
      timeout 5 xdotool mousemove 300 300 click 3 || true
      clicked=$(now_ms)
      end=$((SECONDS + MENU_LIMIT + ESCAPE_LIMIT))
      while alive && [ "$SECONDS" -lt "$end" ]; do
        menu_window=$(popup)
        [ -z "$menu_window" ] || break
        sleep 0.02
      done
      if [ -n "$menu_window" ]; then
        menu=$(ms_to_s $(($(now_ms) - clicked)))
        if [ $(($(now_ms) - clicked)) -gt $((MENU_LIMIT * 1000)) ]; then
          note="$note the menu after $menu s;"
          menu=missed
        fi
        timeout 5 xdotool key Escape || true
        end=$((SECONDS + ESCAPE_LIMIT))
        until [ -z "$(popup)" ] || ! alive || [ "$SECONDS" -ge "$end" ]; do sleep 0.02; done
      else
        menu=missed
      fi
    fi

    if alive && [ -n "$window" ]; then
      # Escape: from the key until the program has ended. A menu that
      # comes up late takes the key; it is closed and Escape pressed again.
      local pressed late=0 rc=0
      timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || timeout 5 xdotool windowfocus "$window" || true
      pressed=$(now_ms)
      timeout 5 xdotool key Escape || true
      end=$((SECONDS + ESCAPE_LIMIT))
      while alive && [ "$SECONDS" -lt "$end" ]; do
        if [ -n "$(popup)" ]; then
          late=$((late + 1))
          timeout 5 xdotool key Escape || true
          until [ -z "$(popup)" ] || ! alive || [ "$SECONDS" -ge "$end" ]; do sleep 0.02; done
          if alive; then
            timeout 5 xdotool windowfocus "$window" 2>/dev/null || true
            timeout 5 xdotool key Escape || true
          fi
        fi
        sleep 0.02
      done
      if alive; then
        escape="hung"
      else
        escape=$(ms_to_s $(($(now_ms) - pressed)))
        wait "$pid" || rc=$?
        status=$rc
        pid=
      fi
      [ "$late" -eq 0 ] || note="$note the menu came late ($late);"
    fi
  else
    first="none"
  fi
  if [ -n "$pid" ] && ! alive; then
    local rc=0
    wait "$pid" || rc=$?
    pid=
    note="$note ended by itself with status $rc;"
  fi
  [ -z "$pid" ] || note="$note killed;"
  stop
  local peak hwm lines=
  peak=$(($(cat "$work/peak" 2>/dev/null || echo 0) / 1024))
  hwm=$(($(cat "$work/hwm" 2>/dev/null || echo 0) / 1024))
  # The counter ends with the program's stderr.
  for _ in $(seq 100); do
    lines=$(cat "$work/lines" 2>/dev/null || true)
    [ -z "$lines" ] || break
    sleep 0.1
  done

  # The bounds.
  local over=
  [ "$first" != none ] && [ -n "$empty_first" ] && [ "$first" -gt $((empty_first + 3000)) ] && over="$over first,"
  [ "$first" = none ] && over="$over first,"
  [ "$fps" != - ] && awk -v f="$fps" 'BEGIN { exit !(f < 20) }' && over="$over fps,"
  case $menu in -|missed) over="$over menu," ;; *) awk -v m="$menu" 'BEGIN { exit !(m > 0.5) }' && over="$over menu," ;; esac
  case $escape in -|hung) over="$over Escape," ;; *) { [ "$status" != 0 ] || awk -v e="$escape" 'BEGIN { exit !(e > 1) }'; } && over="$over Escape," ;; esac
  # A peak between samples shows in the high-water mark: what it rose above
  # the empty list's counts as anonymous memory on top of the empty list's.
  [ "$peak" -gt 150 ] && over="$over memory,"
  [ -n "$empty_hwm" ] && [ "$peak" -le 150 ] && [ $((hwm - empty_hwm + empty_peak)) -gt 150 ] &&
    over="$over memory (between samples),"
  [ -n "$over" ] && failures=$((failures + 1))
  LAST_FIRST_MS=$first LAST_PEAK=$peak LAST_HWM=$hwm
  [ "$first" = none ] || [ "$first" = - ] || first=$(ms_to_s "$first")
  printf '%-26s %5s %7s %5s %5s %6s %6s %4s %6s %5s %8s  %s\n' "$name" "$ROWS" "$first" "$fps" "$cpu" "$menu" \
    "$escape" "$status" "$peak" "$hwm" "$lines" "${over:+over:${over%,}}${note:+ ($note)}"
}

echo "$BIN on a quiet tank at $(xdpyinfo 2>/dev/null | awk '/dimensions:/ {print $2}'), repeat all,"
echo "the driver's shader cache made by one uncounted start; load before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "bounds: first frame within 3 s of the empty list's, at least 20 frames a second over"
echo "${PLAY} s from the first frame, the menu within 0.5 s of the click, Escape ending with"
echo "status 0 within 1 s, at most 150 MB anonymous (peak of RssAnon, 50 ms samples from exec to"
echo "the end, read from /proc/PID/status, which leaves the program's frames alone);"
echo "cpu: the program's CPU seconds a second (all threads) over those ${PLAY} s, which tells a"
echo "program that works from one that waits for a busy machine; hwmMB: the resident memory's"
echo "high-water mark (VmHWM, libraries included; no sample misses it): well above the empty"
echo "list's, it tells of a peak between the samples (counted against the bound as its rise"
echo "over the empty list's added to the empty list's anonymous memory)"
printf '%-26s %5s %7s %5s %5s %6s %6s %4s %6s %5s %8s\n' case rows "first s" fps cpu "menu s" "Esc s" exit "anonMB" hwmMB stderr
if [ $# -eq 0 ]; then
  set -- quiet one_sample freeformat_8mb freeformat_64mb id3ff_64mb empty_id3v2_64mb ape0_64mb txxx_58000 \
    tag_256mb stereo_mono stereo_mono_1000 stereo_mono_20_one_sample refused_999_short long_row_one_sample
fi
# One uncounted start makes the driver's shader cache (under XDG_CACHE_HOME),
# so that every counted start finds it, the empty list's as much as the rest.
# It runs as long as a counted start plays: the variants first drawn after
# the first frame are cached too, and the driver works differently in the
# first seconds of a start that finds them (more CPU on the main thread),
# so a shorter run would leave the first counted start unlike the others.
settings ""
FIRST_SWAP_FILE=$work/swap LD_PRELOAD=$SHIM "$BIN" >/dev/null 2>&1 &
pid=$!
end=$((SECONDS + FIRST_FRAME_LIMIT))
until [ -s "$work/swap" ] || ! alive || [ "$SECONDS" -ge "$end" ]; do sleep 0.05; done
end=$((SECONDS + PLAY + 2))
while alive && [ "$SECONDS" -lt "$end" ]; do sleep 0.1; done
stop
measure "(empty list)"
case $LAST_FIRST_MS in none | -) echo "no frame with an empty list" >&2; exit 1 ;; esac
empty_first=$LAST_FIRST_MS empty_peak=$LAST_PEAK empty_hwm=$LAST_HWM
for name in "$@"; do
  if [ -f "$music/list_$name.txt" ]; then
    measure "$name" "$music/list_$name.txt"
  elif [ -f "$name" ]; then
    realpath "$name" >"$work/list_given.txt"
    measure "$(basename "$name")" "$work/list_given.txt"
  else
    echo "no case or file $name" >&2
    exit 1
  fi
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg); cases over a bound: $failures"
