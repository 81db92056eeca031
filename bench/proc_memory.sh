# Sourced by the benchmarks that watch a program's memory while it starts.
# resident_anonymous_kb PID: the anonymous memory resident now, from the
# counters of /proc/PID/status. Frequent samples of it leave the program
# alone, where smaps_rollup walks every mapping under the lock the program
# needs to map memory (its renderer maps large buffers), and slows it.
resident_anonymous_kb() {
  local key value _
  { while read -r key value _; do [ "$key" != RssAnon: ] || { echo "$value"; return; }; done <"/proc/$1/status"; } 2>/dev/null
  echo 0
}
