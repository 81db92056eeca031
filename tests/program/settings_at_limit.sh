# A settings file of exactly the size the program reads, lacking a key the
# program writes back: the write-back would take it past that size, so it is
# not made (said once on stderr) and the file keeps every byte; the start's
# own-music and own-picture lists are read from it all the same.
source "$(dirname "$0")/lib.sh"

printf 'not music' >"$WORK/not-music.mp3"
printf 'not a picture' >"$WORK/not-picture.png"
mkdir -p "$XDG_CACHE_HOME/tidelume"
ini="$XDG_CACHE_HOME/tidelume/Tidelume.ini"
{
  echo "[Aquarium Settings]"
  echo "Show Terra=0"
  echo "QIPAONUM=200"
  echo "[Fish Number]"
  for n in $(seq 0 23); do echo "Fish$n=0"; done # Fish24 is written back
  echo "[Plants Number]"
  for n in $(seq 0 16); do echo "Plants$n=0"; done
  echo "[Custom Settings]"
  printf 'OwnMusic=1\nCycMusic=1\nMusicSum=1\nMusicList0=%s\n' "$WORK/not-music.mp3"
  echo "[Custom Images]"
  printf 'OwnImage=1\nImageSum=1\nImageList0=%s\n' "$WORK/not-picture.png"
} >"$ini"
limit=$((16 * 1024 * 1024))
# Comment lines of 64 bytes, then one that ends the file at the limit.
line="; $(printf '%061d' 0)"
awk -v n=$(((limit - $(stat -c %s "$ini")) / 64 - 1)) -v line="$line" \
  'BEGIN { for (i = 0; i < n; i++) print line }' >>"$ini"
last=$((limit - $(stat -c %s "$ini") - 3))
awk -v n="$last" 'BEGIN { s = "; "; for (i = 0; i < n; i++) s = s "y"; print s }' >>"$ini"
[ "$(stat -c %s "$ini")" -eq "$limit" ] || fail "the fixture is $(stat -c %s "$ini") bytes"
cp "$ini" "$WORK/original.ini"

start_program at-limit
wait_window
wait_output "cannot play \"$WORK/not-music.mp3\"" 120
wait_output "cannot load picture \"$WORK/not-picture.png\"" 120
wait_frames 3
send_key Escape
wait_exit
[ "$EXIT_CODE" -eq 0 ] || program_failed "exit code $EXIT_CODE"

cmp -s "$ini" "$WORK/original.ini" || fail "the settings file changed ($(stat -c %s "$ini") bytes)"
told=$(grep -c "settings not saved to \"$ini\"" "$PROGRAM_OUT" || true)
[ "$told" -eq 1 ] || program_failed "the unsaved settings told $told times"
echo "PASS"
