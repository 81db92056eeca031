# The right-click menu answers the keys: Escape closes it and nothing else
# happens; the arrows and Enter choose an item (here Exit). The release of
# the click that opened the menu chooses nothing, however long the button
# was held, and a right click right after the menu closed opens it again.
source "$(dirname "$0")/lib.sh"

quiet_tank
PAUSE_AT=2 start_program main
wait_window
wait_help_gone
# The menu opens on the press, under the pointer: the release then lands on
# its first item (Feed Fish), after the menu has taken the pointer.
xdotool mousemove 300 300 mousedown 3
wait_menu menu 300 300 || fail "menu not shown: $CHANGED pixels changed in $BOX"
xdotool mouseup 3
xdotool key Escape
wait_same closed idle 30 || fail "Escape did not close the menu: $CHANGED pixels in $BOX"
# Frames still come: the release chose nothing (else Escape ended the program).
wait_frames $(($(frames) + 3))

# At once: no pause between the menu closing and the next click.
xdotool click 3
wait_menu menu2 300 300 || fail "menu not shown again: $CHANGED pixels changed in $BOX"
xdotool key Down Down Down Down Down Down Return
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
echo "PASS"
