# A real start renders frames (the help overlay is on the screen right after
# start and gone after its 100 frames), and Escape ends the program with code 0.
source "$(dirname "$0")/lib.sh"

quiet_tank
start_program main
wait_window
geometry=$(xdotool getwindowgeometry --shell "$WINDOW")
echo "$geometry"
eval "$geometry"
[ "$X" -eq 0 ] && [ "$Y" -eq 0 ] || fail "window not at the top-left corner ($X,$Y)"

wait_screen help 'f > 0.001' 30 || fail "help text not drawn: $SHOT"

# 100 frames at 25 per second: 4 s on a machine that holds the tick.
wait_screen after 'f < 0.001' 60 || fail "help text still shown: $SHOT"

# F1 brings it back at once.
send_key F1
wait_screen f1 'f > 0.001' 10 || fail "F1 did not show help: $SHOT"

send_key Escape
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
echo "PASS (Escape)"

# A plain kill (as a session's end sends) ends the program too.
start_program killed
wait_window
sleep 2 # the ambient sound has started by now
kill -TERM "$PROGRAM_PID"
wait_exit
echo "PASS (SIGTERM)"
