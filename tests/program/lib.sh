# Shared helpers of the whole-program tests and of the tools that drive the
# running program (sourced, not a test itself). Expects $TIDELUME (the
# program) and $SCREENSHOT (tools/screenshot), from CTest or the tool, and
# for counting frames $FIRST_SWAP (build/libtidelume_first_swap.so).
set -euo pipefail

: "${TIDELUME:?}" "${SCREENSHOT:?}"
WORK=$(mktemp -d)
export XDG_CACHE_HOME="$WORK/cache" XDG_CONFIG_HOME="$WORK/config"
mkdir -p "$XDG_CACHE_HOME" "$XDG_CONFIG_HOME"
PIDS=()
cleanup() {
  for pid in "${PIDS[@]}"; do
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true # reaped quietly, without the shell's "Killed"
  done
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# skip REASON: the test cannot run here (CTest's skip code).
skip() { echo "SKIP: $*"; exit 77; }

# quiet_tank: a settings file with nothing in the tank (no floor, plants,
# fish or bubbles), so that only what a test looks for is on the screen.
quiet_tank() {
  mkdir -p "$XDG_CACHE_HOME/tidelume"
  {
    echo "[Aquarium Settings]"
    echo "Show Terra=0"
    echo "QIPAONUM=200"
    echo "[Fish Number]"
    for n in $(seq 0 24); do echo "Fish$n=0"; done
    echo "[Plants Number]"
    for n in $(seq 0 16); do echo "Plants$n=0"; done
  } >"$XDG_CACHE_HOME/tidelume/Tidelume.ini"
}

# start_program NAME [WRAPPER...]: starts the program in the background, under
# WRAPPER if given; its pid in $PROGRAM_PID, its output in $PROGRAM_OUT. With
# $FIRST_SWAP (the preloaded swap library) its frames are counted, and with
# $PAUSE_AT set it stops at that frame (see pause_at).
start_program() {
  PROGRAM_NAME=$1
  PROGRAM_OUT=$WORK/$1.out
  shift
  rm -f "$WORK/$PROGRAM_NAME.pause"
  [ -z "${PAUSE_AT:-}" ] || pause_at "$PAUSE_AT"
  LD_PRELOAD=${FIRST_SWAP:-} SWAP_COUNT_FILE=$WORK/$PROGRAM_NAME.swaps SWAP_PAUSE_FILE=$WORK/$PROGRAM_NAME.pause \
    "$@" "$TIDELUME" >"$PROGRAM_OUT" 2>&1 &
  PROGRAM_PID=$!
  PIDS+=("$PROGRAM_PID")
}

# program_ended MESSAGE: fails with MESSAGE and how the program ended, if it did.
program_ended() {
  kill -0 "$PROGRAM_PID" 2>/dev/null && return 0
  local rc=0
  wait "$PROGRAM_PID" || rc=$?
  program_failed "$1 (exit status $rc)"
}

# program_failed MESSAGE: the program's output, then the failure.
program_failed() {
  cat "$PROGRAM_OUT" >&2
  fail "$1"
}

# wait_window [SECONDS]: waits up to SECONDS (30) until the program's
# full-screen window is mapped; its id in $WINDOW.
wait_window() {
  for _ in $(seq $((${1:-30} * 10))); do
    WINDOW=$(xdotool search --onlyvisible --pid "$PROGRAM_PID" --name '^Tidelume$' 2>/dev/null | head -1 || true)
    [ -n "$WINDOW" ] && return 0
    program_ended "program ended before showing its window"
    sleep 0.1
  done
  fail "no window within ${1:-30} s"
}

# wait_output TEXT [SECONDS]: waits up to SECONDS (30) until the program's
# output holds TEXT.
wait_output() {
  for _ in $(seq $((${2:-30} * 10))); do
    grep -qF -- "$1" "$PROGRAM_OUT" && return 0
    sleep 0.1
  done
  program_failed "no \"$1\" within ${2:-30} s"
}

# send_key KEY: keyboard focus to the program's window, then the key.
send_key() {
  xdotool windowfocus --sync "$WINDOW" 2>/dev/null || xdotool windowfocus "$WINDOW"
  xdotool key "$1"
}

# wait_exit [SECONDS]: waits up to SECONDS (30) for the program to end; its
# exit code in $EXIT_CODE.
wait_exit() {
  for _ in $(seq $((${1:-30} * 10))); do
    if ! kill -0 "$PROGRAM_PID" 2>/dev/null; then
      set +e
      wait "$PROGRAM_PID"
      EXIT_CODE=$?
      set -e
      return 0
    fi
    sleep 0.1
  done
  fail "program still running after ${1:-30} s"
}

# frames: how many frames the program has shown so far (its buffer swaps,
# counted by the preloaded $FIRST_SWAP library).
frames() {
  local n
  n=$(tr -d ' ' 2>/dev/null <"$WORK/$PROGRAM_NAME.swaps" || true)
  echo "${n:-0}"
}

# wait_until SECONDS WHAT COMMAND...: waits up to SECONDS until COMMAND
# succeeds; fails naming WHAT and $STATE (what COMMAND last saw, if it says),
# or how the program ended if it did.
wait_until() {
  local limit=$1 what=$2
  local end=$((SECONDS + limit))
  shift 2
  STATE=
  until "$@"; do
    [ -z "${PROGRAM_PID:-}" ] || program_ended "program ended while waiting for $what"
    [ "$SECONDS" -lt "$end" ] || fail "no $what within $limit s${STATE:+ ($STATE)}"
    sleep 0.1
  done
}

# wait_frames N [SECONDS]: waits up to SECONDS (60) until the program has
# shown N frames. A loaded machine draws later than a quiet one; the count,
# not a guess of the time, says how far it is.
wait_frames() {
  local end=$((SECONDS + ${2:-60}))
  until [ "$(frames)" -ge "$1" ]; do
    program_ended "program ended after $(frames) frames"
    [ "$SECONDS" -lt "$end" ] || fail "$(frames) frames within ${2:-60} s, waited for $1"
    sleep 0.1
  done
}

# pause_at N: the program (started with $FIRST_SWAP) stops itself right
# after it has shown frame N, or after its next frame if N has passed, with
# that frame on the screen; wait_paused waits until it has stopped; resume
# lets it run on. A picture it shows for some frames is then taken however
# slowly the machine takes pictures.
pause_at() {
  echo "$1" >"$WORK/$PROGRAM_NAME.pause.new"
  mv -f "$WORK/$PROGRAM_NAME.pause.new" "$WORK/$PROGRAM_NAME.pause"
}
paused() { [ "$(ps -o state= -p "$PROGRAM_PID" 2>/dev/null)" = T ]; }
wait_paused() { wait_until 60 "the program stopped at a frame" paused; }
resume() {
  rm -f "$WORK/$PROGRAM_NAME.pause"
  kill -CONT "$PROGRAM_PID"
}

# screenshot NAME [REF]: captures the screen into $WORK/NAME.png; with REF
# (a NAME taken before) $CHANGED is how many pixels differ from it and $BOX
# the box "x0 y0 x1 y1" around them.
screenshot() {
  if [ $# -gt 1 ]; then
    SHOT=$("$SCREENSHOT" "$WORK/$1.png" "$WORK/$2.png")
    read -r _ _ _ _ _ _ CHANGED BOX <<<"$SHOT"
  else
    SHOT=$("$SCREENSHOT" "$WORK/$1.png")
  fi
}

# compare A B: $CHANGED and $BOX between two pictures taken before.
compare() {
  read -r CHANGED BOX <<<"$("$SCREENSHOT" --compare "$WORK/$1.png" "$WORK/$2.png")"
}

# Two pictures of a still screen are the same but for a stray pixel or two.
same_picture() { [ "$CHANGED" -le 4 ]; }

# wait_same NAME REF SECONDS / wait_changed NAME REF SECONDS: takes
# screenshots until the screen shows the picture REF again, or until it no
# longer does, for up to SECONDS.
wait_same() {
  local end=$((SECONDS + $3))
  until screenshot "$1" "$2" && same_picture; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}
wait_changed() {
  local end=$((SECONDS + $3))
  while screenshot "$1" "$2" && same_picture; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}

# wait_frame_shot same|changed NAME REF [SECONDS]: the program paused after
# each of its frames in turn, until a picture NAME of one is the same as the
# picture REF, or differs from it; up to SECONDS (60). The program then runs
# on. No frame is passed over, however slowly the pictures are taken.
wait_frame_shot() {
  local want=$1 seen end=$((SECONDS + ${4:-60}))
  pause_at $(($(frames) + 1))
  while :; do
    wait_paused
    screenshot "$2" "$3"
    seen=changed
    if same_picture; then seen=same; fi
    if [ "$seen" = "$want" ]; then break; fi
    if [ "$SECONDS" -ge "$end" ]; then
      resume
      return 1
    fi
    pause_at $(($(frames) + 1))
    kill -CONT "$PROGRAM_PID"
  done
  resume
}

# wait_help_gone: the help overlay is on the first frames and leaves after
# its 100; the still quiet tank is then the picture "idle", and "help" one of
# the first frames, taken with the program stopped there (started with
# PAUSE_AT=2, or stopped at its next frame). Each is checked against the
# other, and the idle picture against a later one, so nothing depends on the
# display's size or depth.
wait_help_gone() {
  [ -e "$WORK/$PROGRAM_NAME.pause" ] || paused || pause_at $(($(frames) + 1))
  wait_paused
  screenshot help
  [ "$(frames)" -le 90 ] || fail "no picture within the help's frames ($(frames) shown)"
  resume
  wait_frames 105
  screenshot idle
  wait_frames $(($(frames) + 3))
  screenshot idle-check idle
  same_picture || fail "the quiet tank still changes: $CHANGED pixels in $BOX"
  compare help idle
  [ "$CHANGED" -gt 0 ] || fail "no help text on the first frames"
  HELP_BOX=$BOX
}

# wait_menu NAME X Y: waits up to 30 s until the right-click menu is on the
# screen at X,Y: a change from the idle picture whose box starts there and
# has the size of six items.
wait_menu() {
  local end=$((SECONDS + 30)) x0 y0 x1 y1
  while :; do
    screenshot "$1" idle
    read -r x0 y0 x1 y1 <<<"$BOX"
    if [ "$x0" -ge "$2" ] && [ "$x0" -le $(($2 + 2)) ] && [ "$y0" -ge "$3" ] && [ "$y0" -le $(($3 + 2)) ] &&
      [ $((x1 - x0)) -ge 100 ] && [ $((x1 - x0)) -le 400 ] &&
      [ $((y1 - y0)) -ge 180 ] && [ $((y1 - y0)) -le 400 ]; then
      MENU_BOX=$BOX
      return 0
    fi
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}

# start_own_display XVFB_ARGS...: an X server of the test's own (a display
# the shared one cannot stand in for); its name in $OWN_DISPLAY once it takes
# clients. TIDELUME_TEST_DISPLAY, when set, is the number it gets; otherwise
# the first free one.
start_own_display() {
  command -v Xvfb >/dev/null || skip "no Xvfb"
  local number=$WORK/display-number
  : >"$number"
  Xvfb ${TIDELUME_TEST_DISPLAY:+":$TIDELUME_TEST_DISPLAY"} -displayfd 3 -nolisten tcp "$@" \
    3>"$number" 2>"$WORK/xvfb.err" &
  OWN_XVFB=$!
  PIDS+=("$OWN_XVFB")
  for _ in $(seq 300); do
    # The number and its line end are written once the server is ready.
    if [ "$(wc -l <"$number")" -ge 1 ]; then
      OWN_DISPLAY=:$(tr -dc 0-9 <"$number")
      return 0
    fi
    kill -0 "$OWN_XVFB" 2>/dev/null || fail "Xvfb $* ended: $(cat "$WORK/xvfb.err")"
    sleep 0.1
  done
  fail "Xvfb $* not ready within 30 s"
}

stop_own_display() {
  kill "$OWN_XVFB" 2>/dev/null || true
  wait "$OWN_XVFB" 2>/dev/null || true
}
