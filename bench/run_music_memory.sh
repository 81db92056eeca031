#!/usr/bin/env bash
# Memory of the running program while it plays own music. Each case is a
# fresh start with a quiet tank and one file as its play list (the first case
# has own music off and plays the ambient sound); from the window's showing on,
# the program's anonymous memory (RssAnon) and proportional set size (Pss) are
# read every 0.2 s for PLAY_SECONDS, and the peaks are printed with their rise
# over the first case. The files hold silence; what they cost is in their
# sample rate and channels, not in their sound.
# usage: bench/run_music_memory.sh [BUILD_DIR] [PLAY_SECONDS]
#   TIDELUME_BIN=path   measure another build of the program (before/after)
set -euo pipefail
BUILD=${1:-build}
PLAY=${2:-10}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$BUILD" "$PLAY"
fi
TIDELUME=${TIDELUME_BIN:-$BUILD/tidelume}
SCREENSHOT=$BUILD/tidelume_screenshot
source "$(dirname "$0")/../tests/program/lib.sh"
export TIDELUME_NO_MESSAGE_BOXES=1 SDL_AUDIODRIVER=dummy

# le VALUE BYTES: VALUE as BYTES little-endian bytes.
le() {
  local i
  for ((i = 0; i < $2; i++)); do printf "\\$(printf %03o $((($1 >> (8 * i)) & 255)))"; done
}

# wav FILE CHANNELS RATE BITS FORMAT DATA_BYTES: a WAV of silence (FORMAT 1
# PCM, 3 float).
wav() {
  local frame=$(($2 * $4 / 8))
  {
    printf RIFF; le $((36 + $6)) 4; printf 'WAVEfmt '; le 16 4
    le "$5" 2; le "$2" 2; le "$3" 4; le $(($3 * frame)) 4; le "$frame" 2; le "$4" 2
    printf data; le "$6" 4
    if [ "$4" -eq 8 ]; then head -c "$6" /dev/zero | tr '\0' '\200'; else head -c "$6" /dev/zero; fi
  } >"$1"
}

music=$WORK/music
mkdir -p "$music"
wav "$music/cd.wav" 2 44100 16 1 $((44100 * 4 * 60))
wav "$music/lowest_rate.wav" 8 4000 16 1 $((4000 * 16 * 60))
wav "$music/highest_rate.wav" 8 384000 32 3 $((384000 * 32 * 2))
wav "$music/1hz_20k.wav" 1 1 8 1 20000
wav "$music/1hz_84b.wav" 1 1 8 1 40

field() { # NAME FILE: the field's value in kB
  awk -v f="$1" '$1 == f ":" { print $2 }' "$2"
}

base_anon=
base_pss=
measure() { # NAME [FILE]
  quiet_tank
  if [ -n "${2:-}" ]; then
    printf '[Custom Settings]\nOwnMusic=1\nMusicSum=1\nMusicList0=%s\n' "$2" >>"$XDG_CACHE_HOME/tidelume/Tidelume.ini"
  else
    printf '[Custom Settings]\nOwnMusic=0\nMusicSum=0\n' >>"$XDG_CACHE_HOME/tidelume/Tidelume.ini"
  fi
  start_program "$1"
  wait_window 30
  local anon=0 pss=0 a p end=$((SECONDS + PLAY))
  while [ "$SECONDS" -lt "$end" ]; do
    kill -0 "$PROGRAM_PID" 2>/dev/null || program_failed "$1: the program ended"
    a=$(field RssAnon "/proc/$PROGRAM_PID/status")
    p=$(field Pss "/proc/$PROGRAM_PID/smaps_rollup")
    [ "$a" -gt "$anon" ] && anon=$a
    [ "$p" -gt "$pss" ] && pss=$p
    sleep 0.2
  done
  kill "$PROGRAM_PID"
  wait "$PROGRAM_PID" 2>/dev/null || true
  local played=played
  grep -q "cannot play" "$PROGRAM_OUT" && played=skipped
  [ -z "${2:-}" ] && played=-
  if [ -z "$base_anon" ]; then base_anon=$anon base_pss=$pss; fi
  printf '%-44s %-8s anon %5d MB (%+5d)  Pss %5d MB (%+5d)\n' "$1" "$played" $((anon / 1024)) \
    $(((anon - base_anon) / 1024)) $((pss / 1024)) $(((pss - base_pss) / 1024))
}

echo "peaks over ${PLAY} s of play, rise over the first case in brackets; $TIDELUME"
measure "ambient sound only"
measure "44.1 kHz stereo 16-bit" "$music/cd.wav"
measure "4 kHz 8 channels 16-bit (lowest rate)" "$music/lowest_rate.wav"
measure "384 kHz 8 channels float (highest rate)" "$music/highest_rate.wav"
measure "1 Hz mono 8-bit, 20 KB" "$music/1hz_20k.wav"
measure "1 Hz mono 8-bit, 84 bytes" "$music/1hz_84b.wav"
