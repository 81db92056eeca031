# A real start renders frames (the help overlay is on the screen right after
# start and gone after its 100 frames), and Escape ends the program with code 0.
source "$(dirname "$0")/lib.sh"

quiet_tank
PAUSE_AT=2 start_program main
wait_window
geometry=$(xdotool getwindowgeometry --shell "$WINDOW")
echo "$geometry"
eval "$geometry"
[ "$X" -eq 0 ] && [ "$Y" -eq 0 ] || fail "window not at the top-left corner ($X,$Y)"

wait_help_gone

# F1 brings it back at once, as it was.
send_key F1
wait_frame_shot same f1 help || fail "F1 did not show help: $CHANGED pixels differ in $BOX"

send_key Escape
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
echo "PASS (Escape)"

# A plain kill (as a session's end sends) ends the program too, once its
# first tick has started the ambient sound.
start_program killed
wait_window
wait_frames 3
kill -TERM "$PROGRAM_PID"
wait_exit
echo "PASS (SIGTERM)"
