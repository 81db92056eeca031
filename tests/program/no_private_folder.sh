# Without its private folder the program says so, shows an empty frame, and
# Escape still ends it with code 0.
source "$(dirname "$0")/lib.sh"

: >"$WORK/not-a-folder"
export XDG_CACHE_HOME="$WORK/not-a-folder"
start_program nofolder
wait_window
sleep 1
grep -q "Error Find TempPath." "$WORK/nofolder.out" || fail "no message: $(cat "$WORK/nofolder.out")"
send_key Escape
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
echo "PASS"
