# A second start while the first runs ends at once with code 0 and shows
# nothing; the first copy is untouched. Another user's folder is another
# instance space.
source "$(dirname "$0")/lib.sh"

quiet_tank
start_program first
first=$PROGRAM_PID
wait_window

set +e
timeout 10 "$TIDELUME" >"$WORK/second.out" 2>&1
rc=$?
set -e
[ "$rc" -eq 0 ] || fail "second start exit code $rc"
others=$(xdotool search --onlyvisible --name '^Tidelume$' | grep -vx "$WINDOW" | wc -l || true)
[ "$others" -eq 0 ] || fail "the second start showed a window"
kill -0 "$first" || fail "first copy ended"

# A copy with a private folder of its own is not blocked by this one.
(
  export XDG_CACHE_HOME="$WORK/other-cache"
  start_program other
  wait_window
  kill "$PROGRAM_PID"
)

PROGRAM_PID=$first
WINDOW=$(xdotool search --onlyvisible --pid "$first" --name '^Tidelume$' | head -1)
send_key Escape
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
echo "PASS"
