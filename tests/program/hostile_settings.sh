# A damaged, hand-edited settings file: the program starts, runs and ends
# normally, and what the user wrote stays in the file.
source "$(dirname "$0")/lib.sh"

mkdir -p "$XDG_CACHE_HOME/tidelume"
ini="$XDG_CACHE_HOME/tidelume/Tidelume.ini"
{
  printf '; my notes\r\n'
  printf '[Aquarium Settings]\r\n'
  printf 'BACKGROUND=4294967295\r\nQIPAONUM=-7\r\nLIGHTQIANGDU=0\r\nYINLIANG=99999999\r\n'
  printf 'FOGNONGDU=2147483648\r\nBACKCOLOR=-1\r\nLOCKBACK ROT=nan\r\nLOCKFORE ROT=1e39\r\n'
  printf 'Show Terra = "1"\r\nno equals sign here\r\n'
  printf '[Fish Number]\r\n'
  for n in $(seq 0 24); do printf 'Fish%s=-40\r\n' "$n"; done
  printf 'Fish3=9999999999999999999\r\n'
  printf '[Plants Number]\r\n'
  for n in $(seq 0 16); do printf 'Plants%s=5\r\nPlantsX%s=1e30\r\nPlantsY%s=garbage\r\n' "$n" "$n" "$n"; done
  printf '[Custom Settings]\r\nOwnMusic=1\r\nMusicSum=2147483647\r\nMusicList0=/nonexistent/song.mp3\r\n'
  printf '[Custom Images]\r\nOwnImage=1\r\nImageSum=-3\r\nImageTime=-1\r\nImageList0=/nonexistent/picture.png\r\n'
  head -c 3000 /dev/urandom | tr -d '\000'
  printf '\r\n'
} >"$ini"
cp "$ini" "$WORK/original.ini"

start_program hostile
wait_window
wait_frames 50 # it runs: frames keep coming
send_key Escape
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"

# The user's values are still there; the loader only adds what was missing.
for line in 'Fish0=-40' 'BACKGROUND=4294967295' 'QIPAONUM=-7' 'Plants2=5' '; my notes'; do
  grep -qF -- "$line" "$ini" || fail "lost from the file: $line"
done
echo "PASS"
