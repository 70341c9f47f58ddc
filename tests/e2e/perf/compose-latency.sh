#!/usr/bin/env bash
# What a key of a real input method costs in a long text, on a private Xvfb with openbox and
# ibus with anthy: in our edit control holding LENGTH characters (11, 10,000 and 100,000 by
# default), the caret in their middle, "a" composes あ and BackSpace takes it back, KEYS times
# each (default 20). Prints the program's CPU time per key (every thread, from the kernel's
# schedstat, less what the idle window spends in the same time) and the wall time until the
# last key was handled. Then あ is committed and the text read back through the clipboard, so
# that the keys are known to have been composed where the caret was. A measurement, not a test:
# it asserts nothing about the times.
#   tests/e2e/perf/compose-latency.sh [BUILD_DIR] [KEYS] [LENGTH...]
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../lib.sh"
build=${1:-$here/../../../build}
keys=${2:-20}
shift 2 2>/dev/null || shift $#
lengths=("${@:-11}")
[ $# -gt 0 ] || lengths=(11 10000 100000)
program=$build/bin/long-edit-window
[ -x "$program" ] || { echo "compose-latency: no $program (build it first)" >&2; exit 2; }

e2e_start_display
unset QT_QPA_PLATFORM
e2e_start_ibus anthy

# Nanoseconds on a CPU of every thread of the program so far.
cpu_ns() { cat /proc/"$E2E_PROGRAM_PID"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f\n", s }'; }
now_ns() { date +%s%N; }
# Waits until the program has used less than 5 ms of CPU in 300 ms (at most 600 s).
wait_idle() {
  local deadline=$((SECONDS + 600)) before after
  while [ $SECONDS -lt $deadline ]; do
    before=$(cpu_ns); sleep 0.3; after=$(cpu_ns)
    [ $((after - before)) -lt 5000000 ] && return 0
  done
  e2e_fail "the program is still busy after 600 s"
}

for length in "${lengths[@]}"; do
  e2e_start_program "$program" "$length"
  e2e_open_window long-edit-window 320 40
  wait_idle
  # What the idle window spends (the caret's blink) in a second.
  idle_start=$(cpu_ns); sleep 1; idle_ns=$(($(cpu_ns) - idle_start))
  sequence=()
  for ((k = 0; k < keys; k++)); do sequence+=(a BackSpace); done
  start_cpu=$(cpu_ns); start_wall=$(now_ns)
  xdotool key --delay 40 "${sequence[@]}"
  wait_idle
  wall_ns=$(($(now_ns) - start_wall - 300000000))
  used_ns=$(($(cpu_ns) - start_cpu - idle_ns * (wall_ns + 300000000) / 1000000000))
  awk -v n="$length" -v k=$((2 * keys)) -v c="$used_ns" -v w="$wall_ns" 'BEGIN {
    printf "compose-latency: %6d characters: %8.3f ms CPU a key, %8.1f ms until the last of %d keys was handled\n",
      n, c / k / 1e6, w / 1e6, k }'

  # あ committed in the middle, the whole text copied back.
  xdotool key a; e2e_pause 0.3
  xdotool key Return; wait_idle
  xdotool key ctrl+a ctrl+c; wait_idle
  text=$(xclip -o -selection clipboard 2>/dev/null)
  expected=$(awk -v n="$length" 'BEGIN {
    for (i = 0; i < n; i++) { if (i == int(n / 2)) printf "あ"; printf "%c", 97 + i % 26 }
    if (n == 0) printf "あ" }')
  [ "$text" = "$expected" ] ||
    e2e_fail "$length characters: the text read back is not the one with あ in its middle (${#text} characters)"
  e2e_close_with_alt_f4 60
done
e2e_log "PASS"
