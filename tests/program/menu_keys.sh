# The right-click menu answers the keys: Escape closes it and nothing else
# happens; the arrows and Enter choose an item (here Exit).
source "$(dirname "$0")/lib.sh"

quiet_tank
start_program main
wait_window
sleep 5
xdotool mousemove 300 300 click 3
sleep 1
xdotool key Escape
sleep 1
screenshot closed
awk -v f="$(nonblack_fraction)" 'BEGIN{exit !(f < 0.001)}' || fail "Escape did not close the menu: $SHOT"
kill -0 "$PROGRAM_PID" || fail "Escape in the menu ended the program"

xdotool mousemove 300 300 click 3
sleep 1
xdotool key Down Down Down Down Down Down Return
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
echo "PASS"
