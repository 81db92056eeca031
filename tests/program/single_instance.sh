# A second start while the first runs ends at once with code 0 and shows
# nothing; the first copy is untouched. Another user's folder is another
# instance space. A lock file that cannot be opened leaves the guard standing.
source "$(dirname "$0")/lib.sh"

quiet_tank
start_program first
first=$PROGRAM_PID
wait_window

set +e
timeout 60 "$TIDELUME" >"$WORK/second.out" 2>&1
rc=$?
set -e
[ "$rc" -eq 0 ] || fail "second start exit code $rc"
others=$(xdotool search --onlyvisible --name '^Tidelume$' | grep -vx "$WINDOW" | wc -l || true)
[ "$others" -eq 0 ] || fail "the second start showed a window"
kill -0 "$first" || fail "first copy ended"

# A copy with a private folder of its own is not blocked by this one.
(
  export XDG_CACHE_HOME="$WORK/other-cache"
  start_program other
  wait_window
  kill "$PROGRAM_PID"
)

PROGRAM_PID=$first
WINDOW=$(xdotool search --onlyvisible --pid "$first" --name '^Tidelume$' | head -1)
send_key Escape
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
echo "PASS (a running copy)"

# A lock file that cannot be opened: the first copy says so and runs, and a
# second start still ends at once, told by the lock of the folder itself.
while read -r name broken; do
  export XDG_CACHE_HOME="$WORK/$name"
  quiet_tank
  folder=$XDG_CACHE_HOME/tidelume
  chmod 700 "$folder"
  case $broken in
    folders) mkdir "$folder/DaredErAvuzori.lock" "$folder/Tidelume.lock" ;;
    read-only)
      if [ "$(id -u)" -eq 0 ]; then
        echo "skipped: $name (the superuser writes in a read-only folder)"
        continue
      fi
      chmod 500 "$folder"
      ;;
  esac
  start_program "$name"
  wait_window
  grep -q "single-instance lock: cannot open $folder/DaredErAvuzori.lock" "$PROGRAM_OUT" ||
    program_failed "$name: the lock's trouble not told"
  set +e
  timeout 60 "$TIDELUME" >"$WORK/$name-second.out" 2>&1
  rc=$?
  set -e
  [ "$rc" -eq 0 ] || fail "$name: second start exit code $rc"
  ! grep -q "single-instance lock" "$WORK/$name-second.out" || fail "$name: the second start spoke of the lock"
  others=$(xdotool search --onlyvisible --name '^Tidelume$' | grep -vx "$WINDOW" | wc -l || true)
  [ "$others" -eq 0 ] || fail "$name: the second start showed a window"
  send_key Escape
  wait_exit
  [ "$EXIT_CODE" -eq 0 ] || fail "$name: exit code $EXIT_CODE"
  chmod 700 "$folder"
  echo "PASS ($name)"
done <<'EOF'
lock-path-taken-by-folders folders
read-only-folder read-only
EOF
