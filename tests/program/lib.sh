# Shared helpers of the whole-program tests and of the tools that drive the
# running program (sourced, not a test itself). Expects $TIDELUME (the
# program) and $SCREENSHOT (tools/screenshot), from CTest or the tool.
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
# WRAPPER if given; its pid in $PROGRAM_PID, its output in $PROGRAM_OUT.
start_program() {
  PROGRAM_OUT=$WORK/$1.out
  shift
  "$@" "$TIDELUME" >"$PROGRAM_OUT" 2>&1 &
  PROGRAM_PID=$!
  PIDS+=("$PROGRAM_PID")
}

# program_failed MESSAGE: the program's output, then the failure.
program_failed() {
  cat "$PROGRAM_OUT" >&2
  fail "$1"
}

# wait_window [SECONDS]: waits up to SECONDS (10) until the program's
# full-screen window is mapped; its id in $WINDOW.
wait_window() {
  for _ in $(seq $((${1:-10} * 10))); do
    WINDOW=$(xdotool search --onlyvisible --pid "$PROGRAM_PID" --name '^Tidelume$' 2>/dev/null | head -1 || true)
    [ -n "$WINDOW" ] && return 0
    kill -0 "$PROGRAM_PID" 2>/dev/null || program_failed "program ended before showing its window"
    sleep 0.1
  done
  fail "no window within ${1:-10} s"
}

# wait_output TEXT [SECONDS]: waits up to SECONDS (10) until the program's
# output holds TEXT.
wait_output() {
  for _ in $(seq $((${2:-10} * 10))); do
    grep -qF -- "$1" "$PROGRAM_OUT" && return 0
    sleep 0.1
  done
  program_failed "no \"$1\" within ${2:-10} s"
}

# send_key KEY: keyboard focus to the program's window, then the key.
send_key() {
  xdotool windowfocus --sync "$WINDOW" 2>/dev/null || xdotool windowfocus "$WINDOW"
  xdotool key "$1"
}

# wait_exit [SECONDS]: waits up to SECONDS (10) for the program to end; its
# exit code in $EXIT_CODE.
wait_exit() {
  for _ in $(seq $((${1:-10} * 10))); do
    if ! kill -0 "$PROGRAM_PID" 2>/dev/null; then
      set +e
      wait "$PROGRAM_PID"
      EXIT_CODE=$?
      set -e
      return 0
    fi
    sleep 0.1
  done
  fail "program still running after ${1:-10} s"
}

# screenshot NAME: captures the screen into $WORK/NAME.png; "w h nonblack r g b" in $SHOT.
screenshot() {
  SHOT=$("$SCREENSHOT" "$WORK/$1.png")
}

nonblack_fraction() { echo "$SHOT" | awk '{print $3}'; }

# wait_screen NAME CONDITION SECONDS: takes screenshots until the non-black
# fraction f meets CONDITION (awk), for up to SECONDS. A loaded machine starts
# and draws later than a quiet one; a fixed sleep would guess.
wait_screen() {
  local end=$((SECONDS + $3))
  while :; do
    screenshot "$1"
    awk -v f="$(nonblack_fraction)" "BEGIN{exit !($2)}" && return 0
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.2
  done
}

# wait_help_gone: the help overlay shows at start and leaves after its 100
# frames, so the screen of a quiet tank is black from then on.
wait_help_gone() {
  wait_screen help 'f > 0.001' 30 || fail "help text not drawn: $SHOT"
  wait_screen idle 'f < 0.001' 60 || fail "help text still shown: $SHOT"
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
