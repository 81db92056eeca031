# The right-click menu answers the keys: Escape closes it and nothing else
# happens; the arrows and Enter choose an item (here Exit).
source "$(dirname "$0")/lib.sh"

quiet_tank
start_program main
wait_window
wait_help_gone
xdotool mousemove 300 300 click 3
wait_screen menu 'f > 0.02 && f < 0.05' 10 || fail "menu not shown: $SHOT"
xdotool key Escape
wait_screen closed 'f < 0.001' 10 || fail "Escape did not close the menu: $SHOT"
kill -0 "$PROGRAM_PID" || fail "Escape in the menu ended the program"

xdotool mousemove 300 300 click 3
wait_screen menu2 'f > 0.02 && f < 0.05' 10 || fail "menu not shown again: $SHOT"
xdotool key Down Down Down Down Down Down Return
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
echo "PASS"
