# The right-click menu shows its six items; "  Exit" ends the program with
# code 0 at once.
source "$(dirname "$0")/lib.sh"

quiet_tank
start_program main
wait_window
wait_help_gone # the menu is then alone on a black screen
xdotool mousemove 300 300 click 3
# Six 135 x 40 items: about 32400 light pixels at 300,300.
wait_screen menu 'f > 0.02 && f < 0.05' 10 || fail "menu not shown: $SHOT"
# The sixth item, Exit, is 200..240 pixels below the click.
xdotool mousemove 360 520
sleep 0.3
xdotool click 1
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
echo "PASS"
