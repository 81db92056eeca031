# Without its private folder the program says so (and that it runs without
# the single-instance lock), shows an empty frame, and Escape still ends it
# with code 0.
source "$(dirname "$0")/lib.sh"

: >"$WORK/not-a-folder"
export XDG_CACHE_HOME="$WORK/not-a-folder"
start_program nofolder
wait_window
wait_output "Error Find TempPath."
grep -q "running without the single-instance lock" "$PROGRAM_OUT" || program_failed "no word of the lock"
send_key Escape
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
echo "PASS"
