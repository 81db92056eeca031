# The right-click menu shows its six items; "  Exit" ends the program with
# code 0 at once.
source "$(dirname "$0")/lib.sh"

quiet_tank
start_program main
wait_window
sleep 5 # let the help overlay pass, so the menu is alone on a black screen
xdotool mousemove 300 300 click 3
sleep 1
screenshot menu
# Six 135 x 40 items: about 32400 light pixels at 300,300.
awk -v f="$(nonblack_fraction)" 'BEGIN{exit !(f > 0.02 && f < 0.05)}' || fail "menu not shown: $SHOT"
# The sixth item, Exit, is 200..240 pixels below the click.
xdotool mousemove 360 520
sleep 0.3
xdotool click 1
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
echo "PASS"
