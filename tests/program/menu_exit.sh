# The right-click menu shows its six items; "  Exit" ends the program with
# code 0 at once.
source "$(dirname "$0")/lib.sh"

quiet_tank
PAUSE_AT=2 start_program main
wait_window
wait_help_gone
xdotool mousemove 300 300 click 3
wait_menu menu 300 300 || fail "menu not shown: $CHANGED pixels changed in $BOX"
# The sixth item, Exit, is the lowest sixth of the menu; the pointer over it
# marks it.
read -r x0 y0 x1 y1 <<<"$MENU_BOX"
xdotool mousemove $(((x0 + x1) / 2)) $((y1 - (y1 - y0) / 12))
wait_changed marked menu 30 || fail "the item under the pointer is not marked"
xdotool click 1
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
echo "PASS"
