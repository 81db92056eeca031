# Under a real window manager (openbox, on an X server of the test's own):
# the tank's frame has no title bar or border and fills the work area; a
# settings dialog opened from the right-click menu is transient for it and in
# front of it, offers close but neither minimise nor maximise, and comes back
# with the tank when the window manager minimises it all the same; Escape
# closes the dialog. Un-maximised, the frame takes a centred window of its
# own, and the view is drawn at that window's size. Escape then ends the
# program with status 0. Everything is judged by the window manager's own
# properties, waited for, at two screen sizes.
source "$(dirname "$0")/lib.sh"

command -v openbox >/dev/null || skip "no openbox (scripts/deps.sh installs it)"
for tool in xprop xwininfo xev wmctrl; do
  command -v "$tool" >/dev/null || skip "no $tool (scripts/deps.sh installs it)"
done

# prop WINDOW NAME: the property's values, comma-free ("" when it is not set).
prop() { xprop -id "$1" -notype "$2" 2>/dev/null | sed -n 's/^[^=:]*[=:] *//p' | tr -d ','; }
root_prop() { xprop -root -notype "$1" 2>/dev/null | sed -n 's/^[^=:]*[=:] *//p' | tr -d ','; }
hex() { printf '0x%x' "$1"; }

# "x y width height" of a window's client area on the screen.
geometry() {
  xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    /^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print x, y, w, h}'
}
# The first desktop's work area, "x y width height".
work_area() { root_prop _NET_WORKAREA | awk '{print $1, $2, $3, $4}'; }

manager_ready() {
  local w
  kill -0 "$MANAGER_PID" 2>/dev/null || fail "openbox ended: $(cat "$WORK/openbox.out")"
  w=$(root_prop _NET_SUPPORTING_WM_CHECK | sed -n 's/.*# //p')
  STATE="root names \"$w\"; openbox said: $(tr '\n' ' ' <"$WORK/openbox.out")"
  [ -n "$w" ] && prop "$w" _NET_SUPPORTING_WM_CHECK | grep -q "# $w\$"
}

frame_maximised() {
  FRAME_GEOMETRY=$(geometry "$WINDOW")
  STATE="frame at $FRAME_GEOMETRY, extents \"$(prop "$WINDOW" _NET_FRAME_EXTENTS)\", state \"$(prop "$WINDOW" _NET_WM_STATE)\", work area $(work_area)"
  [ "$(prop "$WINDOW" _NET_FRAME_EXTENTS)" = "0 0 0 0" ] &&
    [ "$FRAME_GEOMETRY" = "$(work_area)" ] &&
    prop "$WINDOW" _NET_WM_STATE | grep -q MAXIMIZED_VERT &&
    prop "$WINDOW" _NET_WM_STATE | grep -q MAXIMIZED_HORZ
}

# Not maximised, at least half the work area each way but smaller than it,
# and centred in it.
frame_restored() {
  local x y w h ax ay aw ah
  FRAME_GEOMETRY=$(geometry "$WINDOW")
  STATE="frame at $FRAME_GEOMETRY, state \"$(prop "$WINDOW" _NET_WM_STATE)\", work area $(work_area)"
  read -r x y w h <<<"$FRAME_GEOMETRY"
  read -r ax ay aw ah <<<"$(work_area)"
  ! prop "$WINDOW" _NET_WM_STATE | grep -q MAXIMIZED &&
    [ "$(prop "$WINDOW" _NET_FRAME_EXTENTS)" = "0 0 0 0" ] &&
    [ $((2 * w)) -ge "$aw" ] && [ $((2 * h)) -ge "$ah" ] && [ "$w" -lt "$aw" ] && [ "$h" -lt "$ah" ] &&
    [ $(((x - ax) - (ax + aw - x - w))) -ge -1 ] && [ $(((x - ax) - (ax + aw - x - w))) -le 1 ] &&
    [ $(((y - ay) - (ay + ah - y - h))) -ge -1 ] && [ $(((y - ay) - (ay + ah - y - h))) -le 1 ]
}

dialog_shown() {
  DIALOG=$(xdotool search --all --onlyvisible --pid "$PROGRAM_PID" --name '^Aquarium Settings$' 2>/dev/null |
    head -1 || true)
  [ -n "$DIALOG" ] && [ -n "$(prop "$DIALOG" _NET_WM_ALLOWED_ACTIONS)" ]
}
dialog_gone() { ! xdotool search --all --onlyvisible --pid "$PROGRAM_PID" --name '^Aquarium Settings$' >/dev/null 2>&1; }
active_is() {
  STATE="active: $(root_prop _NET_ACTIVE_WINDOW)"
  [ "$(root_prop _NET_ACTIVE_WINDOW | sed -n 's/.*# //p')" = "$(hex "$1")" ]
}
# Mapped and in the normal state, not minimised.
normal_state() {
  STATE="$(xprop -id "$1" WM_STATE 2>/dev/null | tr -s '\n\t' '  '), $(prop "$1" _NET_WM_STATE)"
  xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Normal' &&
    ! prop "$1" _NET_WM_STATE | grep -q HIDDEN
}

# help_place NAME "x y w h": where the help text's box ($BOX) lies in the view
# of that geometry, as fractions of the view's height: its centre's offset
# from the view's centre, and its height.
help_place() {
  local x0 y0 x1 y1 x y w h
  read -r x0 y0 x1 y1 <<<"$BOX"
  read -r x y w h <<<"$2"
  awk -v x0="$x0" -v y0="$y0" -v x1="$x1" -v y1="$y1" -v x="$x" -v y="$y" -v w="$w" -v h="$h" \
    'BEGIN { printf "%.4f %.4f %.4f\n", ((x0 + x1) / 2 - x - w / 2) / h, ((y0 + y1) / 2 - y - h / 2) / h, (y1 - y0) / h }'
}

quiet_tank
for screen in 1280x800 1920x1080; do
  unset PROGRAM_PID
  # Kept as it is between clients: a window manager connecting while the
  # server resets after a client's leaving would find no server.
  start_own_display -noreset -screen 0 "${screen}x24"
  export DISPLAY=$OWN_DISPLAY
  openbox >"$WORK/openbox.out" 2>&1 &
  MANAGER_PID=$!
  PIDS+=("$MANAGER_PID")
  wait_until 30 "window manager on $screen" manager_ready

  # The frame: no decorations asked for, none given, over the work area.
  # Held at its second frame, its help on the screen, until it has drawn a
  # few frames at the maximised size.
  PAUSE_AT=2 start_program "tank-$screen"
  wait_window
  wait_until 30 "maximised frame without decorations on $screen" frame_maximised
  wait_paused
  pause_at $(($(frames) + 5))
  kill -CONT "$PROGRAM_PID"
  read -r _ _ decorations _ <<<"$(prop "$WINDOW" _MOTIF_WM_HINTS)"
  [ "$decorations" = 0x0 ] || fail "$screen: the frame asks for decorations: $(prop "$WINDOW" _MOTIF_WM_HINTS)"
  maximised=$FRAME_GEOMETRY
  wait_help_gone
  maximised_help=$(help_place help "$maximised")

  # A settings dialog from the menu: transient for the frame, in front of it,
  # close but no maximise; the frame and the dialog ask for neither minimise
  # nor maximise. Openbox offers minimise all the same: a minimised dialog
  # comes back, with the tank, and keeps the keyboard.
  xdotool mousemove 300 300 click 3
  wait_menu menu 300 300 || fail "$screen: menu not shown: $CHANGED pixels changed in $BOX"
  xdotool key Up Up Return
  wait_until 30 "Aquarium Settings dialog on $screen" dialog_shown
  [ "$(prop "$DIALOG" WM_TRANSIENT_FOR | sed -n 's/.*# //p')" = "$(hex "$WINDOW")" ] ||
    fail "$screen: the dialog is not transient for the frame: $(prop "$DIALOG" WM_TRANSIENT_FOR)"
  actions=$(prop "$DIALOG" _NET_WM_ALLOWED_ACTIONS)
  grep -q _NET_WM_ACTION_CLOSE <<<"$actions" || fail "$screen: the dialog cannot be closed: $actions"
  ! grep -q _NET_WM_ACTION_MAXIMIZE <<<"$actions" || fail "$screen: the dialog can be maximised: $actions"
  read -r _ functions decorations _ <<<"$(prop "$DIALOG" _MOTIF_WM_HINTS)"
  [ $((functions & 0x18)) -eq 0 ] && [ $((decorations & 0x60)) -eq 0 ] ||
    fail "$screen: the dialog asks for minimise or maximise: $(prop "$DIALOG" _MOTIF_WM_HINTS)"
  read -r _ functions _ <<<"$(prop "$WINDOW" _MOTIF_WM_HINTS)"
  [ $((functions & 0x08)) -eq 0 ] || fail "$screen: the frame asks for minimise: $(prop "$WINDOW" _MOTIF_WM_HINTS)"
  wait_until 30 "dialog in front and active on $screen" active_is "$DIALOG"
  root_prop _NET_CLIENT_LIST_STACKING | grep -q "$(hex "$WINDOW") .*$(hex "$DIALOG")" ||
    fail "$screen: the dialog is not in front of the frame: $(root_prop _NET_CLIENT_LIST_STACKING)"
  # What the window manager does to the dialog, as it happens.
  : >"$WORK/dialog-events"
  xev -id "$DIALOG" -event structure -event property >"$WORK/dialog-events" 2>&1 &
  PIDS+=("$!")
  # A property of the test's own: once its change is seen, xev is listening.
  listening() {
    xprop -id "$DIALOG" -f _TIDELUME_TEST 8s -set _TIDELUME_TEST listening
    grep -q _TIDELUME_TEST "$WORK/dialog-events"
  }
  wait_until 30 "events of the dialog on $screen" listening
  xdotool windowminimize "$DIALOG"
  wait_until 30 "dialog minimised (unmapped) on $screen" grep -q '^UnmapNotify' "$WORK/dialog-events"
  wait_until 30 "dialog back after minimising on $screen" normal_state "$DIALOG"
  wait_until 30 "frame back after minimising the dialog on $screen" normal_state "$WINDOW"
  wait_until 30 "dialog active again on $screen" active_is "$DIALOG"
  xdotool key Escape
  wait_until 30 "dialog closed by Escape on $screen" dialog_gone
  wait_until 30 "frame active after the dialog on $screen" active_is "$WINDOW"

  # Un-maximised by the window manager: a centred window of its own, and the
  # view drawn at its size (the help text takes the same place in it).
  wmctrl -i -r "$WINDOW" -b remove,maximized_vert,maximized_horz
  wait_until 30 "un-maximised frame in a centred window on $screen" frame_restored
  restored=$FRAME_GEOMETRY
  wait_frames $(($(frames) + 3))
  screenshot restored-idle
  send_key F1
  wait_frame_shot changed restored-help restored-idle || fail "$screen: no help text after F1 in the un-maximised frame"
  restored_help=$(help_place restored-help "$restored")
  awk -v a="$maximised_help" -v b="$restored_help" 'BEGIN {
      split(a, p, " "); split(b, q, " ")
      exit !(p[1] - q[1] < 0.02 && q[1] - p[1] < 0.02 && p[2] - q[2] < 0.02 && q[2] - p[2] < 0.02 &&
             p[3] / q[3] < 1.1 && q[3] / p[3] < 1.1) }' ||
    fail "$screen: the view does not follow the frame: help at $maximised_help in $maximised, at $restored_help in $restored"

  # Escape, as a user presses it: the frame has the keyboard.
  wait_until 30 "frame active on $screen" active_is "$WINDOW"
  xdotool key Escape
  wait_exit
  [ "$EXIT_CODE" -eq 0 ] || program_failed "$screen: exit code $EXIT_CODE"
  stop_own_display
  echo "PASS ($screen: frame $maximised, un-maximised $restored)"
done
