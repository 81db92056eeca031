# A display the program cannot draw on (an X server without GLX, or one of
# 8-bit colour): it says why on stderr, or in a message box whose OK ends it,
# shows no window of its own and ends with a code other than 0, instead of
# standing as a grey full-screen window that nothing closes.
source "$(dirname "$0")/lib.sh"

quiet_tank
while read -r name box xvfb_args; do
  # shellcheck disable=SC2086 # the server's arguments, one a word
  start_own_display $xvfb_args
  if [ "$box" = box ]; then
    start_program "$name" env -u TIDELUME_NO_MESSAGE_BOXES DISPLAY="$OWN_DISPLAY"
    for _ in $(seq 300); do
      box_window=$(DISPLAY=$OWN_DISPLAY xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null |
        head -1 || true)
      [ -n "$box_window" ] && break
      kill -0 "$PROGRAM_PID" 2>/dev/null || program_failed "$name: ended without its message box"
      sleep 0.1
    done
    [ -n "$box_window" ] || program_failed "$name: no message box within 30 s"
    DISPLAY=$OWN_DISPLAY xdotool windowfocus --sync "$box_window" key Return
  else
    start_program "$name" env DISPLAY="$OWN_DISPLAY"
  fi
  wait_exit 30
  [ "$EXIT_CODE" -ne 0 ] || program_failed "$name: exit code 0"
  grep -q "so the aquarium cannot be shown" "$PROGRAM_OUT" || program_failed "$name: no reason given"
  stop_own_display
  echo "PASS ($name)"
done <<'EOF'
no-glx text -extension GLX -screen 0 1280x800x24
8-bit text -screen 0 1280x800x8
no-glx-box box -extension GLX -screen 0 1280x800x24
EOF
